// The course frame's painted pieces: the navigation bars and the buttons of
// the element dial.

#include "recipes.h"
#include "style.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace generator {

namespace {

// The bar lies over the navigation labels, so each button sits exactly
// over its label: Previous, the step arrow, Next and Menu, in pixels from
// the bar's left edge (the labels' boxes in twips divided by 15).
struct BarButton {
    int left;
    int right;
    QString caption;   // empty for the arrow
};
const BarButton barButtons[] = {
    {0, 59, QStringLiteral("\u00ab Prev")},
    {72, 131, QString()},
    {144, 195, QStringLiteral("Next \u00bb")},
    {200, 244, QStringLiteral("Menu")},
};

struct BarLook {
    QColor groundTop, groundBottom;
    QColor faceTop, faceBottom, rim;
};
const BarLook greyBar{QColor(238, 238, 242), QColor(190, 190, 200),
                      QColor(70, 70, 78), QColor(8, 8, 10), QColor(150, 150, 160)};
const BarLook blueBar{colours::page.lighter(112), colours::page,
                      QColor(40, 40, 230), QColor(0, 0, 120), QColor(190, 190, 255)};

void drawRightArrow(QPainter &painter, const QRectF &box, const QColor &colour)
{
    const QPointF c = box.center();
    const double h = box.height() * 0.30;
    QPainterPath arrow;
    arrow.moveTo(c.x() - 1.1 * h, c.y() - 0.38 * h);
    arrow.lineTo(c.x() + 0.1 * h, c.y() - 0.38 * h);
    arrow.lineTo(c.x() + 0.1 * h, c.y() - h);
    arrow.lineTo(c.x() + 1.2 * h, c.y());
    arrow.lineTo(c.x() + 0.1 * h, c.y() + h);
    arrow.lineTo(c.x() + 0.1 * h, c.y() + 0.38 * h);
    arrow.lineTo(c.x() - 1.1 * h, c.y() + 0.38 * h);
    arrow.closeSubpath();
    painter.setPen(QPen(colour.darker(170), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(arrow);
}

void paintBar(QPainter &painter, QSize size, const BarLook &look, bool withArrow)
{
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, look.groundTop);
    ground.setColorAt(1, look.groundBottom);
    painter.fillRect(QRect(QPoint(0, 0), size), ground);

    for (const BarButton &button : barButtons) {
        if (button.caption.isEmpty() && !withArrow)
            continue;
        const QRectF face(button.left + 0.5, 1.5, button.right - button.left - 1.0, size.height() - 3.0);
        QLinearGradient shade(face.topLeft(), face.bottomLeft());
        shade.setColorAt(0, look.faceTop);
        shade.setColorAt(0.5, look.faceBottom.lighter(130));
        shade.setColorAt(1, look.faceBottom);
        painter.setPen(QPen(look.rim, 1));
        painter.setBrush(shade);
        painter.drawRoundedRect(face, 5, 5);
        // A soft gloss along the top half.
        const QRectF gloss = face.adjusted(2, 1.5, -2, -face.height() / 2);
        QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
        shine.setColorAt(0, QColor(255, 255, 255, 90));
        shine.setColorAt(1, QColor(255, 255, 255, 10));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shine);
        painter.drawRoundedRect(gloss, 4, 4);

        if (button.caption.isEmpty()) {
            drawRightArrow(painter, face, colours::yellow);
        } else {
            painter.setFont(lettering(12));
            painter.setPen(colours::yellow);
            painter.drawText(face.translated(0, 0.5), Qt::AlignCenter, button.caption);
        }
    }
}

// A round dial button. The lit one glows red and orange, so the yellow symbol written on
// it stands out; the unlit one is pale blue-grey under a black symbol. The face reaches the
// edges of its square with only a thin rim, so that the widest symbol in large bold type
// ("Mg") stays on the face.
void paintDialButton(QPainter &painter, QSize size, bool lit)
{
    painter.fillRect(QRect(QPoint(0, 0), size), colours::dialPage);
    // The symbols stand a little right of and below the middle of their buttons (their labels are
    // wider than the picture and start 8 px below its top), so the face sits half a pixel that way
    // and its thin rim may pass the square's right and lower edges by a pixel.
    const QPointF c(size.width() / 2.0 + 0.5, size.height() / 2.0 + 0.5);
    const double rim = 1.0;
    const double r = size.width() / 2.0 + 0.5 - rim / 2;

    const QColor rimColour = lit ? QColor(255, 170, 40) : QColor(110, 128, 170);
    const QColor face = lit ? QColor(200, 30, 24) : QColor(206, 218, 238);
    QRadialGradient shade(c, r, c - QPointF(r * 0.35, r * 0.45));
    shade.setColorAt(0, lit ? QColor(240, 90, 60) : QColor(250, 252, 255));
    shade.setColorAt(0.55, face);
    shade.setColorAt(0.9, face.darker(lit ? 125 : 110));
    // The lit button glows at its edge instead of casting a shadow.
    shade.setColorAt(1, lit ? QColor(255, 130, 30) : face.darker(118));
    painter.setPen(QPen(rimColour, rim));
    painter.setBrush(shade);
    painter.drawEllipse(c, r, r);
    painter.setPen(QPen(QColor(255, 255, 255, lit ? 110 : 140), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(c.x() - r + 6, c.y() - r + 6, 2 * r - 12, 2 * r - 12), 60 * 16, 80 * 16);
}

} // namespace

void addFramePainters(PaintTable &table)
{
    table.insert(QStringLiteral("bar-grey"), [](QPainter &p, QSize s, int) { paintBar(p, s, greyBar, true); });
    table.insert(QStringLiteral("bar-grey-noarrow"), [](QPainter &p, QSize s, int) { paintBar(p, s, greyBar, false); });
    table.insert(QStringLiteral("bar-blue"), [](QPainter &p, QSize s, int) { paintBar(p, s, blueBar, true); });
    table.insert(QStringLiteral("bar-blue-noarrow"), [](QPainter &p, QSize s, int) { paintBar(p, s, blueBar, false); });
    table.insert(QStringLiteral("dial-unlit"), [](QPainter &p, QSize s, int) { paintDialButton(p, s, false); });
    table.insert(QStringLiteral("dial-lit"), [](QPainter &p, QSize s, int) { paintDialButton(p, s, true); });
}

} // namespace generator
