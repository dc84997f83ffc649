// The course's look, shared by every painted picture: its colours, its
// lettering and the shaded ball that stands for an atom or a particle.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace generator {

namespace colours {
inline const QColor page(128, 128, 255);        // the menu and most exercise pages
inline const QColor bluePage(49, 135, 215);     // blue information pages, the model viewer, the card game
inline const QColor argonPage(39, 63, 137);     // the light-bulb page
inline const QColor dialPage(41, 65, 137);      // the element dial
inline const QColor yellow(255, 255, 0);
inline const QColor blue(0, 0, 255);
inline const QColor navy(20, 30, 110);
inline const QColor panel(232, 240, 255);       // inside of a sample box
inline const QColor panelEdge(40, 60, 160);
inline const QColor proton(226, 52, 48);
inline const QColor neutron(140, 152, 168);
inline const QColor electron(30, 96, 214);
} // namespace colours

// Conventional model colour of an element ("C", "Cl", "Na" ...); "M" is a plain metal.
QColor elementColour(const QString &symbol);

// Radius, in angstroms, of an element's ball in a ball-and-stick model.
double ballRadius(const QString &symbol);

// Radius, in angstroms, of an element's atom in a space-filling picture.
double fillRadius(const QString &symbol);

// The course's sans-serif lettering at a pixel size.
QFont lettering(double pixelSize, bool bold = true);

// A lit sphere: soft highlight at the upper left, darker rim, thin outline.
void drawBall(QPainter &painter, QPointF centre, double radius, const QColor &colour);

// Every ball drawn while a BallLog lives is written into it, in the order drawn, in the
// coordinates of the painter's device: a check can see what a picture shows.
struct DrawnBall {
    QPointF centre;
    double radius;
    QColor colour;
};
class BallLog {
public:
    BallLog();
    ~BallLog();
    BallLog(const BallLog &) = delete;
    BallLog &operator=(const BallLog &) = delete;
    QList<DrawnBall> balls;
};

// A charged particle: a ball with its sign ('+', '-' or none) in white or black.
void drawParticle(QPainter &painter, QPointF centre, double radius, const QColor &colour, QChar sign);

// Text centred on a point, with a dark outline so it reads on any ground.
void drawOutlinedText(QPainter &painter, QPointF centre, const QString &text, const QFont &font,
                      const QColor &fill, const QColor &outline, double outlineWidth);

} // namespace generator
