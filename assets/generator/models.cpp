/*
 * Builds small 3D molecules from a formula key, with atoms in angstroms, and paints them as
 * ball-and-stick or space-filling pictures. molecule gives the bare geometry; showcase and turned
 * rotate it; modelBounds and fittingScale size its projection to a box. drawModel paints back to
 * front in the order paintingOrder sets, with sticks cut into short depth-sorted lengths so they
 * cross balls correctly. The projection keeps x, flips y for the screen and uses z only for depth,
 * so a larger z paints later and sits in front.
 */
#include "models.h"

#include "style.h"

#include <QMatrix4x4>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace generator {

namespace {

// Ball-and-stick balls and space-filling spheres have separate radius tables.
double radiusOf(const QString &symbol, ModelStyle style)
{
    return style == ModelStyle::BallAndStick ? ballRadius(symbol) : fillRadius(symbol);
}

// Ball-and-stick kits use sticks of one length between balls; space-filling
// atoms overlap by a fixed share so that each molecule reads as one particle.
double bondLength(const QString &a, const QString &b, ModelStyle style)
{
    // The 0.8 is the visible stick between the two ball surfaces.
    if (style == ModelStyle::BallAndStick)
        return ballRadius(a) + ballRadius(b) + 0.8;
    // Centres are 0.78 of the summed radii apart, so the spheres overlap by 22 percent of that
    // sum.
    return 0.78 * (fillRadius(a) + fillRadius(b));
}

Model pair(const QString &a, const QString &b, int order, ModelStyle style)
{
    const double half = bondLength(a, b, style) / 2;
    // The pair lies centred on the origin along x, each atom half a bond length out.
    return {{{a, {float(-half), 0, 0}}, {b, {float(half), 0, 0}}}, {{0, 1, order}}};
}

Model linear(const QString &centre, const QString &outer, int order, ModelStyle style)
{
    // The centre sits at the origin, with one outer atom at -d and one at +d on x. Both bonds get
    // the same order.
    const float d = float(bondLength(centre, outer, style));
    return {{{centre, {0, 0, 0}}, {outer, {-d, 0, 0}}, {outer, {d, 0, 0}}},
            {{0, 1, order}, {0, 2, order}}};
}

// Two outer atoms below the centre, the given angle apart.
Model bent(const QString &centre, const QString &outer, double angle, int order, ModelStyle style)
{
    // For H2O at 104.5 degrees the half angle is 52.25, so x is about 0.791 d and y about -0.612
    // d; a negative y places the outer atoms below the centre.
    const double d = bondLength(centre, outer, style);
    const float x = float(d * qSin(qDegreesToRadians(angle / 2)));
    const float y = float(-d * qCos(qDegreesToRadians(angle / 2)));
    return {{{centre, {0, 0, 0}}, {outer, {-x, y, 0}}, {outer, {x, y, 0}}},
            {{0, 1, order}, {0, 2, order}}};
}

// Three outer atoms under the centre, each pair the given angle apart at it.
Model pyramid(const QString &centre, const QString &outer, double angle, ModelStyle style)
{
    const double d = bondLength(centre, outer, style);
    // Two outer atoms are a chord 2 d sin(angle/2) apart, and an equilateral triangle of side s
    // has circumradius s/√3. The tetrahedral 109.47 gives r ≈ 0.943 d and a drop of d/3. Angles
    // above 120 would make r exceed d, and the square root below would then fail.
    const double r = 2 * d * qSin(qDegreesToRadians(angle / 2)) / qSqrt(3.0);
    const double drop = qSqrt(d * d - r * r);
    Model model{{{centre, {0, 0, 0}}}, {}};
    for (int k = 0; k < 3; ++k) {
        // The outer atoms lie at 90, 210 and 330 degrees round the y axis, in the x-z plane.
        const double phi = qDegreesToRadians(90.0 + 120.0 * k);
        model.atoms.append({outer, {float(r * qCos(phi)), float(-drop), float(r * qSin(phi))}});
        model.bonds.append({0, k + 1, 1});
    }
    return model;
}

// One outer atom straight up, three below: the tetrahedral angle of 109.5 degrees.
Model tetrahedron(const QString &centre, const QString &outer, ModelStyle style)
{
    // The upright atom is the fifth, index 4, which is why its bond joins 0 and 4.
    Model model = pyramid(centre, outer, 109.47, style);
    model.atoms.append({outer, {0, float(bondLength(centre, outer, style)), 0}});
    model.bonds.append({0, 4, 1});
    return model;
}

// Screen y grows downward, so y is negated; z is dropped here and used only for depth.
QPointF project(const QVector3D &v) { return {v.x(), -v.y()}; }

// The largest scale, up to maxScale, at which bounds (angstroms) fit box inside the margin.
double fittingScale(const QRectF &bounds, const QRectF &box, double margin, double maxScale)
{
    // Callers rule out an empty bounds before this, so neither division is by zero.
    return std::min({(box.width() - 2 * margin) / bounds.width(), (box.height() - 2 * margin) / bounds.height(),
                     maxScale});
}

// One length of a stick, or a run of lengths painted one after another. The light core is
// filled a little past each end that joins another length, and the dark edges run along the
// sides only, so that lengths laid end to end join without a seam; a rounded end is an
// outlined disc under the core.
void drawStick(QPainter &painter, QPointF a, QPointF b, double scale, int order, bool roundA, bool roundB)
{
    // The points are already on screen, so the 0.75 overlaps and the 0.25 core widening below are
    // in pixels.
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    if (length < 1e-6)
        return;
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    // Double and triple bonds use thinner sticks side by side, gap apart.
    const double width = scale * (order == 1 ? 0.17 : order == 2 ? 0.12 : 0.095);
    const double gap = scale * (order == 2 ? 0.12 : 0.17);
    const double edge = qMax(1.0, scale * 0.03);
    const QColor dark(92, 92, 104), light(214, 214, 222);
    const QPointF startOverlap = roundA ? QPointF() : unit * 0.75;
    const QPointF endOverlap = roundB ? QPointF() : unit * 0.75;
    const QPointF side = across * ((width + edge) / 2);
    const QPointF core = across * (width / 2 + 0.25);
    for (int k = 0; k < order; ++k) {
        // The parallel sticks are spread evenly about the bond line: for order 2 the shifts are
        // -gap/2 and +gap/2, for order 3 -gap, 0 and +gap.
        const QPointF shift = across * (gap * (k - (order - 1) / 2.0));
        const QPointF from = a + shift - startOverlap, to = b + shift + endOverlap;
        painter.setBrush(light);
        painter.setPen(QPen(dark, edge));
        // The outlined discs go down first, so the core painted next covers their inner halves and
        // only the outer arc of outline shows.
        if (roundA)
            painter.drawEllipse(from, (width + edge) / 2, (width + edge) / 2);
        if (roundB)
            painter.drawEllipse(to, (width + edge) / 2, (width + edge) / 2);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(QPolygonF({from + core, to + core, to - core, from - core}));
        // Flat caps keep the edge lines from poking past a joined end.
        painter.setPen(QPen(dark, edge, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from + side, to + side);
        painter.drawLine(from - side, to - side);
    }
}

} // namespace

// Known keys get fixed geometry. Any other key of one or two characters, starting with a capital
// letter and not ending in a digit, such as "Na", becomes a lone atom. Anything else gives an
// empty model, whose bounds are empty.
Model molecule(const QString &key, ModelStyle style)
{
    const auto s = style;
    if (key == QLatin1String("H2")) return pair("H", "H", 1, s);
    if (key == QLatin1String("O2")) return pair("O", "O", 2, s);
    if (key == QLatin1String("N2")) return pair("N", "N", 3, s);
    if (key == QLatin1String("Cl2")) return pair("Cl", "Cl", 1, s);
    if (key == QLatin1String("HCl")) return pair("H", "Cl", 1, s);
    if (key == QLatin1String("CO")) return pair("C", "O", 3, s);
    if (key == QLatin1String("CO2")) return linear("C", "O", 2, s);
    if (key == QLatin1String("H2O")) return bent("O", "H", 104.5, 1, s);
    if (key == QLatin1String("H2S")) return bent("S", "H", 92.1, 1, s);
    if (key == QLatin1String("SO2")) {
        Model m = bent("S", "O", 119.0, 2, s);
        // A roll of 180 degrees about z turns the atoms' y over, so the oxygens point up.
        return turned(m, 0, 0, 180);   // oxygens up, like a "V"
    }
    if (key == QLatin1String("NH3")) return pyramid("N", "H", 107.0, s);
    if (key == QLatin1String("CH4")) return tetrahedron("C", "H", s);
    if (key == QLatin1String("CCl4")) return tetrahedron("C", "Cl", s);
    if (!key.isEmpty() && key.size() <= 2 && key.at(0).isUpper() && !key.back().isDigit())
        return {{{key, {0, 0, 0}}}, {}};
    return {};
}

// The three-dimensional shapes are tilted so that every atom shows in the picture.
Model showcase(const QString &key, ModelStyle style)
{
    const Model model = molecule(key, style);
    if (key == QLatin1String("CH4") || key == QLatin1String("CCl4"))
        return turned(model, 22, 16);
    if (key == QLatin1String("NH3"))
        return turned(model, 15, 10);
    return model;
}

Model turned(const Model &model, double yaw, double pitch, double roll)
{
    // QMatrix4x4::rotate multiplies on the right, so a point is rolled about z first, then yawed
    // about y, then pitched about x.
    QMatrix4x4 turn;
    turn.rotate(float(pitch), 1, 0, 0);
    turn.rotate(float(yaw), 0, 1, 0);
    turn.rotate(float(roll), 0, 0, 1);
    Model result = model;
    for (ModelAtom &atom : result.atoms)
        atom.at = turn.map(atom.at);
    return result;
}

// The bounds are projected and in angstroms, each atom counted with its radius; an empty model
// leaves them empty.
QRectF modelBounds(const Model &model, ModelStyle style)
{
    QRectF bounds;
    for (const ModelAtom &atom : model.atoms) {
        const double r = radiusOf(atom.symbol, style);
        const QPointF p = project(atom.at);
        bounds = bounds.united(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r));
    }
    return bounds;
}

// Atoms are added first, so the stable sort below keeps an atom ahead of a stick length of equal
// depth.
QList<ModelPiece> paintingOrder(const Model &model, ModelStyle style)
{
    QList<ModelPiece> pieces;
    for (int i = 0; i < model.atoms.size(); ++i)
        pieces.append({model.atoms[i].at.z(), i, -1, {}, {}});
    if (style == ModelStyle::BallAndStick) {
        constexpr int lengths = 24;
        // The pieces from each ball's centre to its surface sort just before that ball, so the
        // ball painted next covers them.
        constexpr double underBall = 1e-4;   // sorts a hidden length just before its ball
        for (int i = 0; i < model.bonds.size(); ++i) {
            const ModelAtom &a = model.atoms[model.bonds[i].from];
            const ModelAtom &b = model.atoms[model.bonds[i].to];
            const QVector3D along = b.at - a.at;
            const float span = along.length();
            // Coincident atoms give no direction, and overlapping balls leave no visible stick;
            // either way the bond is skipped.
            if (span <= 0)
                continue;
            // The visible stick runs between the two ball surfaces, with a rounded end at each.
            const float start = float(ballRadius(a.symbol)) / span;
            const float end = 1.0f - float(ballRadius(b.symbol)) / span;
            if (start >= end)
                continue;
            const QVector3D surfaceA = a.at + along * start, surfaceB = a.at + along * end;
            pieces.append({a.at.z() - underBall, -1, i, a.at, surfaceA});
            pieces.append({b.at.z() - underBall, -1, i, surfaceB, b.at});
            // Each length takes the depth of its own midpoint, so a stick can pass in front of one
            // ball and behind another. Only the first and last lengths get rounded ends.
            for (int k = 0; k < lengths; ++k) {
                const QVector3D from = a.at + along * (start + (end - start) * k / lengths);
                const QVector3D to = a.at + along * (start + (end - start) * (k + 1) / lengths);
                pieces.append({(from.z() + to.z()) / 2, -1, i, from, to, k == 0, k == lengths - 1});
            }
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const ModelPiece &a, const ModelPiece &b) { return a.depth < b.depth; });
    return pieces;
}

void drawModel(QPainter &painter, const Model &model, QPointF centre, double scale, ModelStyle style)
{
    const auto place = [&](const QVector3D &v) { return centre + project(v) * scale; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<ModelPiece> pieces = paintingOrder(model, style);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const ModelPiece &piece = pieces[i];
        if (piece.atom >= 0) {
            const ModelAtom &atom = model.atoms[piece.atom];
            drawBall(painter, place(atom.at), radiusOf(atom.symbol, style) * scale,
                     elementColour(atom.symbol));
            continue;
        }
        // Lengths of one stick painted one after another are drawn as one run.
        ModelPiece run = piece;
        // Neighbouring pieces of the same bond that share an end are merged, in either direction,
        // since depth may rise or fall along the stick. The merged run keeps the far piece's
        // rounded flag.
        while (i + 1 < pieces.size() && pieces[i + 1].bond == piece.bond) {
            const ModelPiece &next = pieces[i + 1];
            if (next.from == run.to) {
                run.to = next.to;
                run.roundTo = next.roundTo;
            } else if (next.to == run.from) {
                run.from = next.from;
                run.roundFrom = next.roundFrom;
            } else {
                break;
            }
            ++i;
        }
        // The whole run is drawn at once, so the joins between its lengths leave no seam.
        drawStick(painter, place(run.from), place(run.to), scale, model.bonds[piece.bond].order,
                  run.roundFrom, run.roundTo);
    }
    painter.restore();
}

double drawModelFitted(QPainter &painter, const Model &model, const QRectF &box, ModelStyle style,
                       double margin, double maxScale)
{
    // Returns 0 and paints nothing for an empty model; otherwise it places the centre of the
    // bounds on the box centre.
    const QRectF bounds = modelBounds(model, style);
    if (bounds.isEmpty())
        return 0;
    const double scale = fittingScale(bounds, box, margin, maxScale);
    drawModel(painter, model, box.center() - bounds.center() * scale, scale, style);
    return scale;
}

ModelPicture modelPicture(const QString &key, QSize size)
{
    constexpr double margin = 4;
    // The scale is capped at kitScale. The centre and scale are stored for a caller to paint with
    // later.
    ModelPicture picture{showcase(key, ModelStyle::BallAndStick), {}, 0};
    const QRectF bounds = modelBounds(picture.model, ModelStyle::BallAndStick);
    if (bounds.isEmpty())
        return picture;
    const QRectF box(QPointF(0, 0), size);
    picture.scale = fittingScale(bounds, box, margin, kitScale);
    picture.centre = box.center() - bounds.center() * picture.scale;
    // A lone atom is raised a twelfth of the box height but kept at least radius plus one pixel
    // from the top: in a 48-pixel box with a 22-pixel radius, max(20, 23) gives 23.
    if (picture.model.atoms.size() == 1) {
        const double radius = bounds.height() / 2 * picture.scale;
        picture.centre.setY(std::max(box.center().y() - box.height() / 12, radius + 1));
    }
    return picture;
}

} // namespace generator
