// What the card game's reward picture holds in each frame, laid out before it is painted.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace generator {

struct CelebrationLayout {
    struct TextLine {
        QString text;
        QFont font;
        QPointF centre;
        QRectF ink;   // the painted letters' bounds, outline included
    };
    struct Confetto {
        QPolygonF piece;
        QColor colour;
    };
    QList<TextLine> lines;
    QList<Confetto> confetti;
};

CelebrationLayout celebrationLayout(QSize size, int frame);

// Paints one frame of the reward from a layout: the recipe gives it celebrationLayout's; the
// drawing check gives it one without confetti, to compare the pixels round the words.
void paintCelebration(QPainter &painter, QSize size, int frame, const CelebrationLayout &layout);

} // namespace generator
