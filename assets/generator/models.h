// Molecules in three dimensions, with true bond angles, drawn as
// ball-and-stick models or as space-filling particles.
#pragma once

#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QVector3D>

namespace generator {

enum class ModelStyle { BallAndStick, SpaceFilling };

struct ModelAtom {
    QString symbol;
    QVector3D at;   // angstroms; x right, y up, z towards the viewer
};

struct ModelBond {
    int from = 0;
    int to = 0;
    int order = 1;
};

struct Model {
    QList<ModelAtom> atoms;
    QList<ModelBond> bonds;
};

// A molecule by its formula key ("CO2", "H2O", "NH3", "Cl2", ...) or a lone
// atom by its symbol ("O", "Ar"). Unknown keys give an empty model.
Model molecule(const QString &key, ModelStyle style);

// The same molecule turned for showing: tetrahedra and pyramids tipped so
// that every atom can be seen.
Model showcase(const QString &key, ModelStyle style);

// Turned about the vertical axis, then the horizontal, then the line of sight (degrees).
Model turned(const Model &model, double yaw, double pitch, double roll = 0);

// Projected extent in angstroms, screen orientation (y down), around the origin.
QRectF modelBounds(const Model &model, ModelStyle style);

// One piece of a model as it is painted, back to front: a ball, or a short length of a stick.
// Sticks are cut into lengths so that each sorts by its own depth among the balls. A stick runs
// from ball centre to ball centre: the lengths inside a ball are painted just before that ball,
// which hides them, and the stick shows a rounded end where it leaves a ball's surface.
struct ModelPiece {
    double depth = 0;           // angstroms towards the viewer
    int atom = -1;              // the ball's atom, or -1 for a length of stick
    int bond = -1;
    QVector3D from, to;         // a stick length's ends, angstroms
    bool roundFrom = false;     // a rounded end at from, where the stick leaves a ball
    bool roundTo = false;
};
QList<ModelPiece> paintingOrder(const Model &model, ModelStyle style);

// Draws with the model's origin at centre, scale pixels per angstrom.
void drawModel(QPainter &painter, const Model &model, QPointF centre, double scale, ModelStyle style);

// Centres the model in box with the given margin; never larger than maxScale.
// Returns the scale used.
double drawModelFitted(QPainter &painter, const Model &model, const QRectF &box, ModelStyle style,
                       double margin, double maxScale);

// Pixels per angstrom of every ball-and-stick picture, as pieces of one kit: the model viewer
// shows its key of atoms and each of its molecules at this one scale.
constexpr double kitScale = 68;

// How a model picture ("model:KEY") lays out its ball-and-stick model: at the kit's scale, or
// smaller where the picture cannot hold it so. A molecule is centred in the picture. A lone atom
// sits a twelfth of its square above the middle, as far as its size allows, where a letter
// written over the picture falls.
struct ModelPicture {
    Model model;
    QPointF centre;   // where the model's origin is drawn, pixels
    double scale = 0;
};
ModelPicture modelPicture(const QString &key, QSize size);

} // namespace generator
