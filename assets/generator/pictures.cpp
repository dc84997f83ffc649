// Pictures of the information pages that are more than a sample box:
// coal and its atoms, single molecules with letters laid over them, air,
// sulphur and iron, the magnet, the block of atoms and the particle icons.

#include "models.h"
#include "recipes.h"
#include "scenes.h"
#include "style.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace generator {

namespace {

// Covers the whole picture with opaque white, hiding whatever the image was filled with.
void fillWhite(QPainter &painter, QSize size) { painter.fillRect(QRect(QPoint(0, 0), size), Qt::white); }

// A soft ground shadow: a radial gradient of radius rx, bluish-dark at the centre and fading to
// clear, squashed vertically by ry/rx so the circle becomes an ellipse rx wide and ry tall. For rx
// 155 and ry 16 the vertical factor is about 0.10. save and restore keep the squash from reaching
// later drawing.
void groundShadow(QPainter &painter, QPointF centre, double rx, double ry)
{
    QRadialGradient shadow(centre, rx);
    shadow.setColorAt(0, QColor(0, 0, 40, 70));
    shadow.setColorAt(1, QColor(0, 0, 40, 0));
    painter.save();
    // Moving the origin to centre before scaling, and back afterwards, makes the squash happen
    // about the shadow's centre instead of the picture's corner.
    painter.translate(centre);
    painter.scale(1, ry / rx);
    painter.translate(-centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(centre, rx, rx);
    painter.restore();
}

// A lump of coal, rough-faceted and lit from the upper left.
void drawCoalLump(QPainter &painter, QPointF centre, double rx, double ry, quint32 seed)
{
    // A fixed seed makes each lump come out the same every time the picture is generated.
    QRandomGenerator random(seed);
    const int corners = 15;
    QList<QPointF> rim, ring, core;
    // Each of the 15 corners sits at its share of the circle, pushed ahead by up to half a step,
    // for example k = 0 with a jitter of 0.25 gives a ≈ 0.105 rad. The rim reaches 0.82 to 1.10 of
    // the radius. The ring at 58–70 % and the core at 22–32 % are pulled up and left, so the
    // lump's raised middle leans toward the light.
    for (int k = 0; k < corners; ++k) {
        const double a = 2 * M_PI * (k + random.bounded(0.5)) / corners;
        const double bump = 0.82 + random.bounded(0.28);
        const QPointF direction(qCos(a) * rx, qSin(a) * ry);
        rim.append(centre + direction * bump);
        ring.append(centre + direction * bump * (0.58 + random.bounded(0.12)) + QPointF(-rx * 0.06, -ry * 0.08));
        core.append(centre + direction * bump * (0.22 + random.bounded(0.1)) + QPointF(-rx * 0.1, -ry * 0.12));
    }
    // Screen y points down, so negative y here means up-left, the side the light comes from.
    const QPointF light(-0.55, -0.83);
    // A facet's grey is 36 plus tilt × 30 × the cosine between its offset from the centre and the
    // light, plus 0–11 of noise, held to 14–90. A facet straight toward the light at tilt 1 gets
    // about 66, one facing away gets 6 and is raised to 14. The 1e-6 avoids dividing by zero for a
    // facet centred on the lump. The noise draws on the same generator, so changing the drawing
    // order changes the lump.
    auto shadeOf = [&](const QPolygonF &facet, double tilt) {
        const QPointF mid = facet.boundingRect().center() - centre;
        const double length = std::hypot(mid.x(), mid.y()) + 1e-6;
        const double facing = (mid.x() * light.x() + mid.y() * light.y()) / length;
        return qBound(14, int(36 + tilt * 30 * facing + random.bounded(12)), 90);
    };
    // Edges are drawn slightly lighter and bluer than the fill, with round joins so the corners do
    // not spike.
    auto drawFacet = [&](const QPolygonF &facet, double tilt) {
        const int shade = shadeOf(facet, tilt);
        painter.setPen(QPen(QColor(shade + 12, shade + 12, shade + 18), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(shade, shade, shade + 6));
        painter.drawPolygon(facet);
    };
    // The outer band between rim and ring shades at full tilt and the inner band between ring and
    // core at 0.6, so the inner faces vary less; n wraps to 0 to close the loop.
    for (int k = 0; k < corners; ++k) {
        const int n = (k + 1) % corners;
        drawFacet(QPolygonF({ring[k], rim[k], rim[n], ring[n]}), 1.0);
        drawFacet(QPolygonF({core[k], ring[k], ring[n], core[n]}), 0.6);
    }
    // The core goes on last as a flat top face covering the inner ends of the facets.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(58, 58, 66));
    painter.drawPolygon(QPolygonF(core));
    // A dull sheen on the faces turned to the light.
    for (int g = 0; g < 5; ++g) {
        // generateDouble minus 0.8 ranges from -0.8 to 0.2, so most glints fall up-left of the
        // centre, on the lit side. The pen is still NoPen from the core.
        const QPointF glint = centre + QPointF((random.generateDouble() - 0.8) * rx * 0.9,
                                               (random.generateDouble() - 0.8) * ry * 0.9);
        QRadialGradient shine(glint, rx * 0.07);
        shine.setColorAt(0, QColor(255, 255, 255, 120));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(shine);
        painter.drawEllipse(glint, rx * 0.07, rx * 0.07);
    }
}

// Coal: one big lump with two small ones. Page 3 puts its marker at
// pixel (188, 180), which lies on the big lump.
void paintCoal(QPainter &painter, QSize size, int)
{
    // Painting order sets the overlaps: shadow first, then the right small lump, then the big lump
    // over it, then the left small lump over the big one.
    fillWhite(painter, size);
    groundShadow(painter, QPointF(165, 222), 155, 16);
    drawCoalLump(painter, QPointF(252, 196), 42, 28, 3);
    drawCoalLump(painter, QPointF(168, 120), 125, 100, 7);
    drawCoalLump(painter, QPointF(58, 200), 36, 24, 5);
}

// The magnified spot of coal: one layer of carbon atoms, each bonded to three neighbours in
// hexagons, every atom alike.
void paintCarbonAtoms(QPainter &painter, QSize size, int)
{
    const QRectF all(QPointF(0, 0), size);
    QRadialGradient ground(all.center(), size.width() * 0.7);
    ground.setColorAt(0, QColor(246, 248, 255));
    ground.setColorAt(1, QColor(200, 210, 232));
    painter.fillRect(all, ground);

    // a1 and a2 are both √3 d long and 60° apart, since (√3 d/2)² + (1.5 d)² = 3 d²; with two
    // atoms per cell, at p and p + (0, d), they tile a honeycomb in which every atom has three
    // neighbours at distance d.
    const double d = 36;   // bond length in pixels
    const QPointF a1(qSqrt(3.0) * d, 0);
    const QPointF a2(qSqrt(3.0) * d / 2, 1.5 * d);
    // The kept area reaches d beyond the picture, so bonds to atoms just outside still run off the
    // edge instead of stopping short.
    const QRectF seen = all.adjusted(-d, -d, d, d);
    QList<QPointF> atoms;
    // The index ranges generate cells beyond the picture; those outside the kept area are dropped.
    for (int i = -12; i < 14; ++i)
        for (int j = -2; j < 8; ++j) {
            const QPointF p = a1 * i + a2 * j;
            for (const QPointF &q : {p, p + QPointF(0, d)})
                if (seen.contains(q))
                    atoms.append(q);
        }
    painter.setPen(QPen(QColor(110, 110, 120), 5, Qt::SolidLine, Qt::RoundCap));
    // Any two atoms 36 pixels apart, to within half a pixel, get a bond; the next nearest pairs
    // are √3 d ≈ 62 pixels apart, so only true neighbours qualify. Bonds are painted before the
    // balls, which cover their ends.
    for (int m = 0; m < atoms.size(); ++m)
        for (int n = m + 1; n < atoms.size(); ++n)
            if (std::abs(QLineF(atoms[m], atoms[n]).length() - d) < 0.5)
                painter.drawLine(atoms[m], atoms[n]);
    for (const QPointF &p : atoms)
        drawBall(painter, p, 13, elementColour(QStringLiteral("C")));
    painter.setPen(QPen(colours::panelEdge, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(all.adjusted(1.5, 1.5, -1.5, -1.5));
}

// One oxygen molecule, two atoms paired up; the caption stands to its right.
void paintOxygenMolecule(QPainter &painter, QSize size, int)
{
    // A maximum of 1000 pixels per angstrom lies far above what this box allows, so the box alone
    // sets the size.
    fillWhite(painter, size);
    const Model o2 = molecule(QStringLiteral("O2"), ModelStyle::SpaceFilling);
    groundShadow(painter, QPointF(150, 148), 110, 8);
    drawModelFitted(painter, o2, QRectF(30, 4, 240, 140), ModelStyle::SpaceFilling, 10, 1000);
}

// Atoms placed where the page's letters fall: pixel centres of each ball.
void paintAtomsAt(QPainter &painter, const QList<QPair<QString, QPointF>> &atoms, QPointF origin,
                  double scale, const QList<ModelBond> &bonds)
{
    // Turns pixel centres into model positions in angstroms: the offset from origin divided by
    // scale, with y negated because model y points up while screen y points down, and z 0. Drawing
    // at origin with the same scale puts each ball back on its pixel. For example, the left O at
    // (37.5, 33.5) with origin (85, 33.5) and scale 68 lands at x ≈ -0.70 Å.
    Model model;
    for (const auto &[symbol, at] : atoms)
        model.atoms.append({symbol, QVector3D(float((at.x() - origin.x()) / scale), float(-(at.y() - origin.y()) / scale), 0)});
    model.bonds = bonds;
    drawModel(painter, model, origin, scale, ModelStyle::BallAndStick);
}

// The oxygen molecule of page 33, whose letters "O" sit on both atoms, drawn at the scale of the
// lone oxygen atoms beside it.
void paintLetteredOxygen(QPainter &painter, QSize size, int)
{
    painter.fillRect(QRect(QPoint(0, 0), size), colours::bluePage);
    // The single bond joins atoms 0 and 1 with order 2; the centres are 96 pixels apart, about
    // 1.41 Å at the kit's scale.
    paintAtomsAt(painter, {{"O", {37.5, 33.5}}, {"O", {133.5, 33.5}}}, QPointF(85, 33.5), kitScale, {{0, 1, 2}});
}

// Air: page 25 draws pointer lines from its labels to the oxygen, nitrogen,
// argon, water and carbon dioxide particles at fixed pixels of this picture.
void paintAir(QPainter &painter, QSize size, int)
{
    // The sky disc is drawn one pixel inside its radius, so its 2-pixel outline stays within the
    // picture's height.
    fillWhite(painter, size);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const double radius = size.height() / 2.0 - 1;
    QRadialGradient sky(centre, radius);
    sky.setColorAt(0, QColor(240, 248, 255));
    sky.setColorAt(1, QColor(200, 224, 250));
    painter.setPen(QPen(QColor(150, 185, 230), 2));
    painter.setBrush(sky);
    painter.drawEllipse(centre, radius - 1, radius - 1);

    const double scale = 12;
    struct Labelled {
        const char *key;
        QPointF at;
        double yaw, pitch, roll;
    };
    // Each particle lies just beyond the end of its pointer line.
    const Labelled labelled[] = {
        {"O2", {156, 44}, 0, 0, 0},       // line ends at (156, 24), from above
        {"N2", {324, 100}, 0, 0, 0},      // (324, 80), from above
        {"Ar", {78, 92}, 0, 0, 0},        // (64, 92), from the left
        {"H2O", {330, 226}, 0, 0, 30},    // (344, 240), from the lower right
        {"CO2", {121, 199}, 0, 0, -45},   // (104, 216), from the lower left
    };
    // The background gas may use a disc 6 pixels inside the sky, minus a 40-pixel clearing round
    // each labelled particle, so the filler molecules never crowd or cover the particles the
    // labels point at.
    QPainterPath region;
    region.addEllipse(centre, radius - 6, radius - 6);
    for (const Labelled &item : labelled) {
        QPainterPath keepClear;
        keepClear.addEllipse(item.at, 40, 40);
        region = region.subtracted(keepClear);
    }
    // Thirteen N2 and three O2 at 12 pixels per angstrom, gap 14, seed 25; drawGas may shrink
    // them, and throws when even the smallest size finds no room.
    drawGas(painter, region, {{"N2", 13}, {"O2", 3}}, scale, 14, 25);
    // The labelled particles go on after the gas, each turned only by its roll.
    for (const Labelled &item : labelled) {
        const Model model = turned(molecule(QString::fromLatin1(item.key), ModelStyle::SpaceFilling),
                                   item.yaw, item.pitch, item.roll);
        drawModel(painter, model, item.at, scale, ModelStyle::SpaceFilling);
    }
}

// A mound from the base's bottom-left up to its top centre and down to its bottom-right: two
// mirrored cubic curves whose control points at the top give a level, rounded peak; closing the
// path runs the base line back.
QPainterPath heap(QRectF base)
{
    QPainterPath path;
    path.moveTo(base.bottomLeft());
    path.cubicTo(base.left() + base.width() * 0.22, base.bottom() - base.height() * 0.25,
                 base.left() + base.width() * 0.30, base.top(), base.center().x(), base.top());
    path.cubicTo(base.right() - base.width() * 0.30, base.top(), base.right() - base.width() * 0.22,
                 base.bottom() - base.height() * 0.25, base.right(), base.bottom());
    path.closeSubpath();
    return path;
}

// A pile of powdered sulphur, with or without iron filings through it.
void paintPile(QPainter &painter, QSize size, bool withIron)
{
    // The base leaves 10 pixels at each side and runs from y 22 to 16 pixels above the bottom,
    // where the shadow sits.
    fillWhite(painter, size);
    const QRectF base(10, 22, size.width() - 20, size.height() - 38);
    groundShadow(painter, QPointF(size.width() / 2.0, base.bottom()), size.width() * 0.48, 10);
    const QPainterPath pile = heap(base);
    QLinearGradient light(base.topLeft(), base.bottomRight());
    light.setColorAt(0, QColor(255, 240, 110));
    light.setColorAt(1, QColor(226, 190, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(pile);

    // Each variant has its own fixed seed, so each picture repeats exactly while the two piles
    // differ.
    QRandomGenerator random(withIron ? 41 : 42);
    painter.save();
    // Grains and filings are scattered over the whole base rectangle; the clip keeps only those
    // inside the heap. The grains use the NoPen set for the heap.
    painter.setClipPath(pile);
    for (int n = 0; n < 900; ++n) {
        const QPointF p(base.left() + random.bounded(base.width()), base.top() + random.bounded(base.height()));
        const int tone = random.bounded(3);
        painter.setBrush(tone == 0 ? QColor(255, 250, 170) : tone == 1 ? QColor(215, 175, 10) : QColor(250, 220, 60));
        painter.drawEllipse(p, 1.1, 1.1);
    }
    if (withIron) {
        for (int n = 0; n < 170; ++n) {
            const QPointF p(base.left() + random.bounded(base.width()), base.top() + random.bounded(base.height()));
            // Angles from 0 to π already give every direction, because a segment drawn both ways
            // from p looks the same turned half a turn.
            const double angle = random.bounded(M_PI);
            const double length = 2.5 + random.bounded(3.5);
            const QPointF arm(qCos(angle) * length / 2, qSin(angle) * length / 2);
            painter.setPen(QPen(random.bounded(2) ? QColor(50, 50, 58) : QColor(96, 96, 108), 1.8, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(p - arm, p + arm);
        }
    }
    painter.restore();
}

// A horseshoe magnet with iron filings clinging to both poles.
void paintMagnet(QPainter &painter, QSize size, int)
{
    fillWhite(painter, size);
    // The outline goes up the left outer edge, over the outer half circle (from 180° sweeping
    // -180° through the top to 0°), down the right leg, across its foot, up the inner edge, back
    // over the inner half circle and down the left inner edge. Both circles are centred at (cx,
    // top + outer), so the bend has an even width of 66 pixels, the width of each leg.
    const double cx = size.width() / 2.0;
    const double top = 30, outer = 118, inner = 52, legBottom = 280, poleLength = 44;
    QPainterPath body;
    body.moveTo(cx - outer, legBottom);
    body.lineTo(cx - outer, top + outer);
    body.arcTo(QRectF(cx - outer, top, 2 * outer, 2 * outer), 180, -180);
    body.lineTo(cx + outer, legBottom);
    body.lineTo(cx + inner, legBottom);
    body.lineTo(cx + inner, top + outer);
    body.arcTo(QRectF(cx - inner, top + outer - inner, 2 * inner, 2 * inner), 0, 180);
    body.lineTo(cx - inner, legBottom);
    body.closeSubpath();

    QLinearGradient red(cx - outer, 0, cx + outer, 0);
    red.setColorAt(0, QColor(250, 90, 80));
    red.setColorAt(0.5, QColor(214, 30, 36));
    red.setColorAt(1, QColor(160, 16, 24));
    painter.setPen(QPen(QColor(110, 10, 16), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(red);
    painter.drawPath(body);

    const double legWidth = outer - inner;
    for (int side = 0; side < 2; ++side) {
        // Each pole is the lowest 44 pixels of a leg, grey steel marked N on the left and S on the
        // right.
        const QRectF pole(side == 0 ? cx - outer : cx + inner, legBottom - poleLength, legWidth, poleLength);
        QLinearGradient steel(pole.topLeft(), pole.topRight());
        steel.setColorAt(0, QColor(240, 242, 248));
        steel.setColorAt(1, QColor(150, 156, 170));
        painter.setPen(QPen(QColor(80, 86, 100), 2.5));
        painter.setBrush(steel);
        painter.drawRect(pole);
        painter.setFont(lettering(28));
        painter.setPen(QColor(40, 40, 60));
        painter.drawText(pole, Qt::AlignCenter, side == 0 ? QStringLiteral("N") : QStringLiteral("S"));

        // Filings hang from the pole face, spreading as they go down.
        QRandomGenerator random(50 + side);
        const QPointF face(pole.center().x(), legBottom);
        for (int n = 0; n < 420; ++n) {
            // Raising the draw to the power 1.6 bunches filings near the face: a draw of 0.5 gives
            // a depth of about 23 of the 70 pixels. The cluster's half width grows from 33 pixels
            // at the face to about 57.5 at full depth.
            const double depth = qPow(random.generateDouble(), 1.6) * 70;
            const double spread = legWidth / 2 + depth * 0.35;
            const QPointF p = face + QPointF((random.generateDouble() * 2 - 1) * spread, depth + 2);
            // Each filing points away from a spot 30 pixels up inside the pole, so the filings fan
            // out like field lines. That spot is at least 32 pixels from any filing, so the
            // division never meets zero length.
            const QPointF direction = p - (face + QPointF(0, -30));
            const double length = 3 + random.bounded(4.0);
            const QPointF arm = direction / std::hypot(direction.x(), direction.y()) * (length / 2);
            painter.setPen(QPen(random.bounded(2) ? QColor(46, 46, 54) : QColor(98, 98, 110), 1.5, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(p - arm, p + arm);
        }
    }
    // A shine along the curve.
    painter.setPen(QPen(QColor(255, 255, 255, 120), 6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree: a 50° stroke starting at 110°, on the upper left of
    // the bend.
    painter.drawArc(QRectF(cx - outer + 14, top + 14, 2 * outer - 28, 2 * outer - 28), 110 * 16, 50 * 16);
}

// A cube packed with atoms, row on row.
void paintAtomBlock(QPainter &painter, QSize size, int)
{
    // 125 copper atoms in a 5 × 5 × 5 cube centred on the origin, spaced two fill radii apart so
    // neighbours touch; the yaw and pitch tip it so three faces show.
    fillWhite(painter, size);
    Model cube;
    const double step = 2 * fillRadius(QStringLiteral("Cu"));
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 5; ++k)
                cube.atoms.append({QStringLiteral("Cu"),
                                   QVector3D(float((i - 2) * step), float((j - 2) * step), float((k - 2) * step))});
    drawModelFitted(painter, turned(cube, 35, 24), QRectF(QPointF(0, 0), size), ModelStyle::SpaceFilling, 3, 1000);
}

// The giant crystal of sodium chloride, drawn as a ball-and-stick lattice.
void paintSodiumChloride(QPainter &painter, QSize size, int)
{
    // A 3 × 3 × 3 grid 1.9 Å apart, Na and Cl alternating by the parity of i + j + k, so the
    // corners (0,0,0) are Cl and the centre (1,1,1) is Na. index(i, j, k) = 9i + 3j + k matches
    // the order in which the loops append atoms, so the two must keep the same nesting. Each atom
    // bonds to its next neighbour along each axis, 54 bonds in all.
    fillWhite(painter, size);
    Model crystal;
    const double step = 1.9;
    auto index = [](int i, int j, int k) { return (i * 3 + j) * 3 + k; };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                crystal.atoms.append({(i + j + k) % 2 ? QStringLiteral("Na") : QStringLiteral("Cl"),
                                      QVector3D(float((i - 1) * step), float((j - 1) * step), float((k - 1) * step))});
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) {
                if (i < 2) crystal.bonds.append({index(i, j, k), index(i + 1, j, k), 1});
                if (j < 2) crystal.bonds.append({index(i, j, k), index(i, j + 1, k), 1});
                if (k < 2) crystal.bonds.append({index(i, j, k), index(i, j, k + 1), 1});
            }
    drawModelFitted(painter, turned(crystal, 28, 18), QRectF(QPointF(0, 0), size), ModelStyle::BallAndStick, 6, 1000);
}

// Three samples that are each one element: a metal, a diatomic gas and a noble gas.
void paintAtomsRemember(QPainter &painter, QSize size, int)
{
    // Three boxes with 4-pixel gutters: 4 + 3w + 8 + 4 fills the width exactly, and the 28 pixels
    // left below hold the names.
    fillWhite(painter, size);
    const double w = (size.width() - 16) / 3.0;
    const double h = size.height() - 28;
    const QStringList names = {QStringLiteral("copper"), QStringLiteral("nitrogen"), QStringLiteral("neon")};
    for (int n = 0; n < 3; ++n) {
        const QRectF box(4 + n * (w + 4), 2, w, h);
        painter.save();
        // drawSampleBox paints at the origin, so the painter is moved to the box first; inside is
        // in the moved coordinates and must be used before restore.
        painter.translate(box.topLeft());
        const QRectF inside = drawSampleBox(painter, box.size().toSize());
        if (n == 0) {
            drawMetal(painter, inside, QStringLiteral("Cu"), 12);
        } else {
            QPainterPath region;
            region.addRect(inside.adjusted(3, 3, -3, -3));
            // Five N2 or six Ne, at 11 pixels per angstrom, gap 10, seed 61 or 62.
            drawGas(painter, region, {{n == 1 ? QStringLiteral("N2") : QStringLiteral("Ne"), n == 1 ? 5 : 6}}, 11, 10, 60 + n);
        }
        painter.restore();
        painter.setFont(lettering(15));
        painter.setPen(colours::blue);
        painter.drawText(QRectF(box.left(), box.bottom() + 2, box.width(), 24), Qt::AlignCenter, names[n]);
    }
}

// The particles of the atom: protons red with "+", neutrons grey, electrons small and blue with "-".
void paintProton(QPainter &painter, QSize size, int)
{
    // The ball spans the smaller side, less 1.5 pixels at each side of its radius.
    const double r = qMin(size.width(), size.height()) / 2.0 - 1.5;
    drawParticle(painter, QPointF(size.width() / 2.0, size.height() / 2.0), r, colours::proton, QLatin1Char('+'));
}

void paintNeutron(QPainter &painter, QSize size, int)
{
    const double r = qMin(size.width(), size.height()) / 2.0 - 1.5;
    // A null QChar is passed where the proton and the electron pass a sign.
    drawParticle(painter, QPointF(size.width() / 2.0, size.height() / 2.0), r, colours::neutron, QChar());
}

void paintElectron(QPainter &painter, QSize size, int)
{
    const double side = qMin(size.width(), size.height());
    // In icons 20 pixels or smaller the electron nearly fills its square (16 gives a radius of 7);
    // larger pictures use 34 % of the side (60 gives 20.4), so it looks small beside the other
    // particles.
    const double r = side <= 20 ? side / 2.0 - 1 : side * 0.34;
    drawParticle(painter, QPointF(size.width() / 2.0, size.height() / 2.0), r, colours::electron, QLatin1Char('-'));
}

} // namespace

// Registers each routine under the name that follows "paint:" in a recipe. The two sulphur entries
// are lambdas that fix withIron and ignore the frame.
void addPicturePainters(PaintTable &table)
{
    table.insert(QStringLiteral("coal"), paintCoal);
    table.insert(QStringLiteral("carbonatoms"), paintCarbonAtoms);
    table.insert(QStringLiteral("oxygenmolecule"), paintOxygenMolecule);
    table.insert(QStringLiteral("o2-lettered"), paintLetteredOxygen);
    table.insert(QStringLiteral("air"), paintAir);
    table.insert(QStringLiteral("sulphuriron"), [](QPainter &p, QSize s, int) { paintPile(p, s, true); });
    table.insert(QStringLiteral("sulphur"), [](QPainter &p, QSize s, int) { paintPile(p, s, false); });
    table.insert(QStringLiteral("magnet"), paintMagnet);
    table.insert(QStringLiteral("atomblock"), paintAtomBlock);
    table.insert(QStringLiteral("compnacl"), paintSodiumChloride);
    table.insert(QStringLiteral("atomsremember"), paintAtomsRemember);
    table.insert(QStringLiteral("proton"), paintProton);
    table.insert(QStringLiteral("neutron"), paintNeutron);
    table.insert(QStringLiteral("electron"), paintElectron);
}

} // namespace generator
