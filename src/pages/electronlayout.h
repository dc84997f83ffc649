// Where the electrons of an atom's shells sit on the shell-animation pages. The atom is drawn
// as a nucleus inside four concentric shells of radius 840, 1440, 2040 and 2640 twips; each
// electron is a 240 x 240 circle.
//
// Shell 1 holds its two electrons at the top and the bottom of its circle. Shells 2 to 4 hold
// eight as four pairs, one pair on each side of the atom: the centres of a pair lie 240 twips
// either side of the axis through the atom's centre, at the shell's radius along that axis
// (so they sit a little off the circle). A shell holding a single electron holds it at the top,
// straight above the centre.
#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <vector>

namespace quillon {

constexpr double kElectronSize = 240;

// The radius of shell 1..4.
double shellRadius(int shell);

// The centres of `count` electrons on shell `shell` of an atom centred at `centre`, in the order
// the places are taken: shell 1 top then bottom; a shell of eight starting with the left electron
// of the top pair and going round clockwise (top pair, right pair, bottom pair, left pair, each
// pair in clockwise order). `count` is 1, 2 (shell 1 only) or 8 (shells 2 to 4); anything else
// throws std::invalid_argument.
std::vector<QPointF> shellElectronCentres(QPointF centre, int shell, int count);

// The box (Left, Top, Width, Height) of an electron centred at `centre`.
QRectF electronBox(QPointF centre);

// Window content: {"electrons": [indices], "shell": k, "centre": [X, Y]} with optional "name"
// (default "Shape2"), "style" (default "shellElectron"), "visible" and "change" ({"Shape2(10)":
// {...}}) expands into one shape per index, placed by shellElectronCentres.
QJsonArray expandElectrons(const QJsonObject& entry);

} // namespace quillon
