// Particle pictures: atoms and molecules as a pupil meets them in a sample
// of a gas, a liquid or a solid.
#pragma once

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace generator {

struct Species {
    QString key;   // a molecule key or an element symbol, as in models.h
    int count;
};

// A framed sample box filling the whole picture; returns its inside.
QRectF drawSampleBox(QPainter &painter, QSize size);

// Particles spread apart at random turns and places inside region, with
// room between them (gap, in pixels); the same seed gives the same picture.
void drawGas(QPainter &painter, const QPainterPath &region, const QList<Species> &species,
             double scale, double gap, quint32 seed);

// A close-packed layer of one kind of atom running past the edges of box.
void drawMetal(QPainter &painter, const QRectF &box, const QString &symbol, double radius);

// A layer of an ionic crystal: large chloride and small sodium ions in turn.
void drawIonicLayer(QPainter &painter, const QRectF &box, double chlorideRadius);

} // namespace generator
