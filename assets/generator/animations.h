// What the card game's reward picture holds in each frame, laid out before it is painted.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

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

} // namespace generator
