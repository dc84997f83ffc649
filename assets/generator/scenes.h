// Particle pictures: atoms and molecules as a pupil meets them in a sample
// of a gas, a liquid or a solid.
#pragma once

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace generator {

struct Species {
    QString key;   // a molecule key or an element symbol, as in models.h
    int count;
};

// A framed sample box filling the whole picture; returns its inside.
QRectF drawSampleBox(QPainter &painter, QSize size);

// Every particle a scene asks for, where it goes. A gas spreads its particles at random places
// with room between them; a liquid settles them close together from the bottom up. When they do
// not all fit, the particles are made smaller until they do; a scene that cannot place them all
// even at 60 % of their size is refused, never drawn with particles missing.
struct ScenePlan {
    struct Particle {
        QString key;
        QPointF centre;
        double radius;   // pixels
    };
    QList<Particle> particles;
    double scale = 0;    // pixels per angstrom
};

// Spreads the species at random places inside region with room between them (gap, pixels); the
// same seed gives the same picture. Throws std::runtime_error when they cannot all be placed.
void drawGas(QPainter &painter, const QPainterPath &region, const QList<Species> &species,
             double scale, double gap, quint32 seed);

// The scenes drawn as particles, and what each asks for.
QStringList particleSceneNames();
QList<Species> sceneSpecies(const QString &name);

// The plan of a particle scene at a picture size; empty particles and the reason in error when
// it cannot be made.
ScenePlan planScene(const QString &name, QSize size, QString *error);

// A close-packed layer of one kind of atom running past the edges of box.
void drawMetal(QPainter &painter, const QRectF &box, const QString &symbol, double radius);

// A layer of an ionic crystal: large chloride and small sodium ions in turn.
void drawIonicLayer(QPainter &painter, const QRectF &box, double chlorideRadius);

} // namespace generator
