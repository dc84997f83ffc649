/*
 * Looks up each element's colour and two radii in a fixed table keyed by symbol, with one fallback
 * look for any symbol it lacks, and paints the shared shapes of the course: a shaded ball, a ball
 * with a charge sign, and outlined text. Every ball goes through drawBall, which also records it
 * into the BallLog constructed last, if one is alive. The log is reached through a single
 * file-level pointer, so logs must not overlap: the newest log takes over, and destroying any log
 * ends recording for all of them.
 */
#include "style.h"

#include <QHash>

#include <cmath>
#include <QPainterPath>
#include <QRadialGradient>

namespace generator {

namespace {

// Both radii are in angstroms; callers scale them to pixels themselves.
struct ElementLook {
    QColor colour;
    double ball;   // ball-and-stick radius
    double fill;   // space-filling radius
};

// Built once, on first use, as a function-local static, and shared by every lookup after that.
const QHash<QString, ElementLook> &looks()
{
    static const QHash<QString, ElementLook> table = {
        {QStringLiteral("H"), {QColor(245, 245, 245), 0.30, 0.80}},
        {QStringLiteral("C"), {QColor(52, 52, 56), 0.42, 1.05}},
        {QStringLiteral("N"), {QColor(48, 80, 230), 0.41, 1.00}},
        {QStringLiteral("O"), {QColor(226, 44, 40), 0.40, 0.98}},
        {QStringLiteral("S"), {QColor(250, 212, 30), 0.52, 1.20}},
        {QStringLiteral("Cl"), {QColor(40, 190, 50), 0.52, 1.18}},
        {QStringLiteral("Na"), {QColor(150, 90, 220), 0.36, 0.70}},
        {QStringLiteral("He"), {QColor(120, 220, 230), 0.40, 0.95}},
        {QStringLiteral("Ne"), {QColor(235, 90, 190), 0.42, 1.00}},
        {QStringLiteral("Ar"), {QColor(50, 165, 200), 0.46, 1.10}},
        {QStringLiteral("Cu"), {QColor(205, 120, 60), 0.46, 1.10}},
        {QStringLiteral("Fe"), {QColor(150, 110, 95), 0.46, 1.10}},
        {QStringLiteral("M"), {QColor(170, 180, 196), 0.46, 1.10}},
    };
    return table;
}

ElementLook lookOf(const QString &symbol)
{
    // A symbol missing from the table never fails: it gets this fallback colour with radii 0.45
    // and 1.0.
    return looks().value(symbol, ElementLook{QColor(200, 100, 200), 0.45, 1.0});
}

// Set only by the BallLog constructor and destructor; while it is null, drawBall records nothing.
BallLog *activeLog = nullptr;

} // namespace

BallLog::BallLog() { activeLog = this; }
BallLog::~BallLog() { activeLog = nullptr; }

QColor elementColour(const QString &symbol) { return lookOf(symbol).colour; }
double ballRadius(const QString &symbol) { return lookOf(symbol).ball; }
double fillRadius(const QString &symbol) { return lookOf(symbol).fill; }

QFont lettering(double pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void drawBall(QPainter &painter, QPointF centre, double radius, const QColor &colour)
{
    // The centre is mapped into device coordinates, and the radius is scaled by the square root of
    // the transform's area factor. For example, a painter scaled by 2 on both axes has determinant
    // 4, so a radius of 10 is logged as 20.
    if (activeLog)
        activeLog->balls.append({painter.transform().map(centre), radius * std::sqrt(std::abs(painter.transform().determinant())), colour});
    // Very dark colours, such as carbon's, get a fixed grey highlight at the centre of the shading
    // instead of a lightened copy of themselves.
    const bool dark = colour.lightness() < 80;
    // The focal point sits up and to the left of the centre, which puts the highlight there.
    QRadialGradient shade(centre, radius, centre - QPointF(radius * 0.38, radius * 0.42));
    shade.setColorAt(0.0, dark ? QColor(150, 150, 158) : colour.lighter(165));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(1.0, colour.darker(dark ? 130 : 145));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is at least 0.8 px wide, or else 6 % of the radius. The ellipse is shrunk by half
    // the pen width so the stroke's outer edge lies on the radius: radius 20 gives a 1.2 px pen
    // and an ellipse of radius 19.4.
    const double outline = qMax(0.8, radius * 0.06);
    // Colours lighter than 200, such as hydrogen's, get a fixed grey outline; all others get a
    // much darker shade of their own colour.
    painter.setPen(QPen(colour.lightness() > 200 ? QColor(120, 120, 128) : colour.darker(220), outline));
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius - outline / 2, radius - outline / 2);
    painter.restore();
}

void drawParticle(QPainter &painter, QPointF centre, double radius, const QColor &colour, QChar sign)
{
    drawBall(painter, centre, radius, colour);
    // A null QChar means no sign. Any sign other than '+' is drawn as a bar only.
    if (sign.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double arm = radius * 0.48;
    const double width = qMax(1.4, radius * 0.22);
    painter.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    if (sign == QLatin1Char('+'))
        painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
    painter.restore();
}

void drawOutlinedText(QPainter &painter, QPointF centre, const QString &text, const QFont &font,
                      const QColor &fill, const QColor &outline, double outlineWidth)
{
    QPainterPath path;
    // The text is laid out at the origin first, so that its measured bounding box can be centred
    // exactly on the given point.
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    path.translate(centre - bounds.center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke straddles the path, so its width is doubled; the fill painted afterwards covers
    // the inner half, leaving outlineWidth visible outside the glyphs.
    painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

} // namespace generator
