// The three looping animations. Every frame is a function of its number, and
// each loop ends where it began, so the last frame leads smoothly to the first.

#include "animations.h"
#include "recipes.h"
#include "style.h"

#include <QLinearGradient>
#include <algorithm>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace generator {

namespace {

constexpr int titleFrames = 50;
constexpr int heliumFrames = 30;
constexpr int celebrationFrames = 20;

double turnOf(int frame, int frames) { return 2 * M_PI * frame / frames; }

void glowDot(QPainter &painter, QPointF at, double radius, const QColor &colour)
{
    QRadialGradient glow(at, radius * 2.6);
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 170));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(at, radius * 2.6, radius * 2.6);
    painter.setBrush(colour.lighter(130));
    painter.drawEllipse(at, radius, radius);
}

// The course's emblem: a flask of bubbling yellow liquid inside the three
// orbits of an atom, whose electrons go round once in the loop.
void paintTitle(QPainter &painter, QSize size, int frame)
{
    const QRectF all(QPointF(0, 0), size);
    QRadialGradient sky(QPointF(size.width() / 2.0, size.height() * 0.45), size.width() * 0.65);
    sky.setColorAt(0, QColor(60, 90, 210));
    sky.setColorAt(1, QColor(12, 20, 90));
    painter.fillRect(all, sky);

    const double t = turnOf(frame, titleFrames);
    const QPointF nucleus(size.width() / 2.0, size.height() * 0.47);
    // The upright orbit and its glowing electron stay inside the frame.
    const double electronRoom = 14;
    const double rx = std::min({size.width() * 0.40, nucleus.y() - electronRoom, size.height() - nucleus.y() - electronRoom});
    const double ry = size.height() * 0.15;
    const double tilts[] = {-30, 30, 90};
    const QColor orbitColour(190, 220, 255);

    auto orbitPoint = [&](int k, double angle) {
        const double tilt = qDegreesToRadians(tilts[k]);
        const QPointF local(rx * qCos(angle), ry * qSin(angle));
        return nucleus + QPointF(local.x() * qCos(tilt) - local.y() * qSin(tilt),
                                 local.x() * qSin(tilt) + local.y() * qCos(tilt));
    };
    auto electronAngle = [&](int k) { return t + k * 2 * M_PI / 3; };
    auto drawOrbits = [&](int alpha) {
        for (int k = 0; k < 3; ++k) {
            painter.save();
            painter.translate(nucleus);
            painter.rotate(tilts[k]);
            painter.setPen(QPen(QColor(orbitColour.red(), orbitColour.green(), orbitColour.blue(), alpha), 2.2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QPointF(0, 0), rx, ry);
            painter.restore();
        }
    };
    // Electrons on the far half of their orbit pass behind the flask.
    auto drawElectrons = [&](bool front) {
        for (int k = 0; k < 3; ++k) {
            const double a = electronAngle(k);
            if ((qSin(a) > 0) == front)
                glowDot(painter, orbitPoint(k, a), 7, QColor(255, 240, 90));
        }
    };

    drawOrbits(110);
    drawElectrons(false);

    // The flask: a cone with a neck, in clear glass.
    const double h = size.height() * 0.6;
    const QPointF base(nucleus.x(), nucleus.y() + h * 0.48);
    const double neckTop = base.y() - h, neckWidth = h * 0.16, bodyWidth = h * 0.56;
    const double shoulder = base.y() - h * 0.58;
    QPainterPath flask;
    flask.moveTo(nucleus.x() - neckWidth / 2, neckTop);
    flask.lineTo(nucleus.x() - neckWidth / 2, shoulder);
    flask.lineTo(nucleus.x() - bodyWidth, base.y() - 6);
    flask.quadTo(nucleus.x() - bodyWidth, base.y(), nucleus.x() - bodyWidth + 8, base.y());
    flask.lineTo(nucleus.x() + bodyWidth - 8, base.y());
    flask.quadTo(nucleus.x() + bodyWidth, base.y(), nucleus.x() + bodyWidth, base.y() - 6);
    flask.lineTo(nucleus.x() + neckWidth / 2, shoulder);
    flask.lineTo(nucleus.x() + neckWidth / 2, neckTop);
    flask.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 235, 255, 60));
    painter.drawPath(flask);

    // Liquid with a surface that ripples once round the loop.
    const double level = base.y() - h * 0.36;
    QPainterPath liquid;
    liquid.moveTo(nucleus.x() - bodyWidth - 2, base.y() + 2);
    for (double x = -bodyWidth - 2; x <= bodyWidth + 2; x += 2)
        liquid.lineTo(nucleus.x() + x, level + 2.2 * qSin(x / 9.0 + t));
    liquid.lineTo(nucleus.x() + bodyWidth + 2, base.y() + 2);
    liquid.closeSubpath();
    painter.save();
    painter.setClipPath(flask);
    QLinearGradient yellow(0, level, 0, base.y());
    yellow.setColorAt(0, QColor(255, 245, 80));
    yellow.setColorAt(1, QColor(255, 190, 0));
    painter.setBrush(yellow);
    painter.drawPath(liquid.intersected(flask));
    // Bubbles rise through the liquid; each one surfaces and starts again.
    for (int b = 0; b < 7; ++b) {
        const double phase = std::fmod(double(frame) / titleFrames * (1 + b % 2) + b * 0.37, 1.0);
        const double x = nucleus.x() + (b - 3) * bodyWidth * 0.22;
        const double y = base.y() - 6 - phase * (base.y() - 6 - level);
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
        painter.setBrush(QColor(255, 255, 255, 90));
        painter.drawEllipse(QPointF(x + 2 * qSin(phase * 6 + b), y), 1.6 + b % 3, 1.6 + b % 3);
    }
    painter.restore();

    painter.setPen(QPen(QColor(235, 245, 255), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flask);
    painter.drawLine(QPointF(nucleus.x() - neckWidth / 2 - 4, neckTop), QPointF(nucleus.x() + neckWidth / 2 + 4, neckTop));
    painter.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(nucleus.x() - neckWidth / 2 - bodyWidth * 0.35, base.y() - h * 0.22),
                     QPointF(nucleus.x() - neckWidth / 2 - bodyWidth * 0.12, shoulder + 10));

    drawOrbits(200);
    drawElectrons(true);
}

// Helium: two protons and two neutrons in the nucleus, two electrons in the
// first shell. The two electrons are alike, so half a turn closes the loop.
void paintHelium(QPainter &painter, QSize size, int frame)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const double shell = size.width() * 0.37;

    painter.setPen(QPen(QColor(150, 170, 210), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, shell, shell);

    QRadialGradient halo(c, 85);
    halo.setColorAt(0, QColor(255, 220, 120, 120));
    halo.setColorAt(1, QColor(255, 220, 120, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(c, 85, 85);

    const double r = size.width() * 0.075;
    const double d = r * 0.86;
    drawParticle(painter, c + QPointF(d, -d), r, colours::neutron, QChar());
    drawParticle(painter, c + QPointF(-d, -d), r, colours::proton, QLatin1Char('+'));
    drawParticle(painter, c + QPointF(d, d), r, colours::proton, QLatin1Char('+'));
    drawParticle(painter, c + QPointF(-d, d), r, colours::neutron, QChar());

    const double angle = M_PI * frame / heliumFrames - M_PI / 2;
    for (int e = 0; e < 2; ++e) {
        const double a = angle + e * M_PI;
        // A fading trail just behind each electron.
        for (int s = 1; s <= 8; ++s) {
            const double back = a - s * 0.05;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(30, 96, 214, 70 - s * 8));
            painter.drawEllipse(c + QPointF(qCos(back), qSin(back)) * shell, r * 0.42, r * 0.42);
        }
        drawParticle(painter, c + QPointF(qCos(a), qSin(a)) * shell, r * 0.48, colours::electron, QLatin1Char('-'));
    }
}

void drawStar(QPainter &painter, QPointF c, double outer, double inner, int points, const QBrush &brush, const QPen &pen)
{
    QPolygonF star;
    for (int k = 0; k < 2 * points; ++k) {
        const double a = -M_PI / 2 + k * M_PI / points;
        star << c + QPointF(qCos(a), qSin(a)) * (k % 2 ? inner : outer);
    }
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawPolygon(star);
}

QPointF celebrationCentre(QSize size) { return {size.width() / 2.0, size.height() * 0.45}; }
QRectF bannerOf(QPointF centre) { return {centre.x() - 260, centre.y() - 28, 520, 96}; }
constexpr double titleOutline = 2.5, foundOutline = 3;

// Confetti keeps this far from the letters of every line, so none lands in a gap between words.
constexpr double clearBand = 10;

bool inClearBand(const QRectF &piece, const QList<CelebrationLayout::TextLine> &lines)
{
    return std::any_of(lines.cbegin(), lines.cend(), [&](const CelebrationLayout::TextLine &line) {
        return piece.intersects(line.ink.adjusted(-clearBand, -clearBand, clearBand, clearBand));
    });
}

CelebrationLayout::TextLine textLine(const QString &text, const QFont &font, QPointF centre, double outline)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    QRectF ink = path.boundingRect();
    ink.moveCenter(centre);
    return {text, font, centre, ink.adjusted(-outline, -outline, outline, outline)};
}

// The reward's recipe: each frame painted from its own layout.
void paintCelebrationFrame(QPainter &painter, QSize size, int frame)
{
    paintCelebration(painter, size, frame, celebrationLayout(size, frame));
}

} // namespace

// The card game's reward: a burst of light, fireworks, falling confetti and
// the cards' symbols bobbing round a gold star.
void paintCelebration(QPainter &painter, QSize size, int frame, const CelebrationLayout &layout)
{
    const QRectF all(QPointF(0, 0), size);
    const QPointF c = celebrationCentre(size);
    const double t = double(frame) / celebrationFrames;
    painter.fillRect(all, colours::bluePage);

    // Rays, alternating in two shades; a turn of one pair of rays per loop.
    const int rays = 16;
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < rays; ++k) {
        const double a0 = 2 * M_PI * (k + 2 * t) / rays;
        const double a1 = a0 + 2 * M_PI / rays;
        QPolygonF ray({c, c + QPointF(qCos(a0), qSin(a0)) * 900, c + QPointF(qCos(a1), qSin(a1)) * 900});
        painter.setBrush(k % 2 ? QColor(70, 155, 230) : QColor(40, 120, 205));
        painter.drawPolygon(ray);
    }
    QRadialGradient light(c, 330);
    light.setColorAt(0, QColor(255, 255, 210, 200));
    light.setColorAt(1, QColor(255, 255, 210, 0));
    painter.setBrush(light);
    painter.drawEllipse(c, 330, 330);

    // Fireworks: each burst grows and fades once per loop.
    const QPointF bursts[] = {{120, 90}, {680, 90}, {700, 470}, {100, 480}};
    const QColor burstColours[] = {QColor(255, 255, 0), QColor(255, 120, 200), QColor(120, 255, 160), QColor(255, 170, 60)};
    for (int b = 0; b < 4; ++b) {
        const double phase = std::fmod(t + b * 0.25, 1.0);
        const double radius = 24 + phase * 110;
        QColor colour = burstColours[b];
        colour.setAlphaF(1.0 - phase);
        for (int s = 0; s < 14; ++s) {
            const double a = 2 * M_PI * s / 14;
            const QPointF tip = bursts[b] + QPointF(qCos(a), qSin(a)) * radius;
            painter.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(bursts[b] + QPointF(qCos(a), qSin(a)) * radius * 0.62, tip);
        }
    }

    // Confetti, behind the cards, the star and the texts so that it never crosses a letter.
    painter.setPen(Qt::NoPen);
    for (const CelebrationLayout::Confetto &piece : layout.confetti) {
        painter.setBrush(piece.colour);
        painter.drawPolygon(piece.piece);
    }

    // The twelve symbols of the pairs, bobbing on small cards round the star.
    const QStringList symbols = {"H", "He", "Li", "Be", "B", "C", "N", "O", "F", "Ne", "Na", "Mg"};
    for (int k = 0; k < symbols.size(); ++k) {
        const double a = 2 * M_PI * k / symbols.size() - M_PI / 2;
        const QPointF at = c + QPointF(qCos(a) * 318, qSin(a) * 215 + 8 * qSin(2 * M_PI * t + k));
        painter.save();
        painter.translate(at);
        painter.rotate(10 * qSin(2 * M_PI * t + k * 0.9));
        const QRectF card(-24, -31, 48, 62);
        painter.setPen(QPen(colours::navy, 2));
        painter.setBrush(QColor(236, 236, 236));
        painter.drawRoundedRect(card, 6, 6);
        painter.setFont(lettering(22));
        painter.setPen(colours::blue);
        painter.drawText(card, Qt::AlignCenter, symbols[k]);
        painter.restore();
    }

    drawStar(painter, c, 190, 92, 5, QColor(255, 214, 40), QPen(QColor(200, 130, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    drawStar(painter, c, 150, 72, 5, QColor(255, 236, 110), Qt::NoPen);

    const QRectF banner = bannerOf(c);
    painter.setPen(QPen(QColor(10, 16, 70), 3));
    painter.setBrush(colours::navy);
    painter.drawRoundedRect(banner, 14, 14);
    const CelebrationLayout::TextLine &title = layout.lines[0], &found = layout.lines[1];
    drawOutlinedText(painter, title.centre, title.text, title.font, colours::yellow, QColor(120, 60, 0), titleOutline);
    drawOutlinedText(painter, found.centre, found.text, found.font, Qt::white, colours::navy, foundOutline);
}

CelebrationLayout celebrationLayout(QSize size, int frame)
{
    const QPointF c = celebrationCentre(size);
    const double t = double(frame) / celebrationFrames;
    CelebrationLayout layout;
    layout.lines = {textLine(QStringLiteral("Well Done!"), lettering(70), bannerOf(c).center(), titleOutline),
                    textLine(QStringLiteral("You found all 12 pairs!"), lettering(38),
                             QPointF(c.x(), size.height() - 56), foundOutline)};
    // Every piece has a twin half a fall behind it, so the fall of half the height per loop joins up;
    // a piece is left out while it crosses the clear band round a line of text.
    QRandomGenerator random(99);
    const double fall = size.height() + 40;
    const QColor colours[] = {QColor(255, 255, 0), QColor(255, 80, 80), QColor(120, 255, 120), Qt::white,
                              QColor(255, 150, 255)};
    for (int n = 0; n < 40; ++n) {
        const double x = random.bounded(double(size.width()));
        const double y0 = random.bounded(fall);
        const double spin = random.bounded(360.0);
        for (int twin = 0; twin < 2; ++twin) {
            const double y = std::fmod(y0 + twin * fall / 2 + t * fall / 2, fall) - 20;
            QTransform place;
            place.translate(x + 6 * qSin(2 * M_PI * t + n), y);
            place.rotate(spin + 360 * t);
            const QPolygonF piece = place.map(QPolygonF(QRectF(-5, -2.5, 10, 5)));
            if (!inClearBand(piece.boundingRect(), layout.lines))
                layout.confetti.append({piece, colours[n % 5]});
        }
    }
    return layout;
}

void addAnimationPainters(PaintTable &table)
{
    table.insert(QStringLiteral("title"), paintTitle);
    table.insert(QStringLiteral("helium"), paintHelium);
    table.insert(QStringLiteral("celebration"), paintCelebrationFrame);
}

} // namespace generator
