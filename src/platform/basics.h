// Basic types shared by the whole platform layer: units, mouse arguments, errors.
#pragma once

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace ql {

// Positions and sizes are twips held as single-precision floats, 15 twips to a pixel.
using Twips = float;
inline constexpr float kTwipsPerPixel = 15.0f;
// Pixels a position or size may reach either way from the origin. X11 carries window
// coordinates as 16-bit signed numbers (-32768 to 32767), the narrowest range of the window
// systems Qt runs on, and far inside Qt's widest widget (QWIDGETSIZE_MAX, 2^24 - 1).
inline constexpr int kMostPixels = 32767;
// Twips to the nearest pixel, halves away from 0. A value past kMostPixels is held there and
// one that is not a number is 0, instead of wrapping round in the window system or overflowing
// the conversion to int.
inline int toPixels(Twips t)
{
    const float px = t / kTwipsPerPixel + (t >= 0 ? 0.5f : -0.5f);
    if (std::isnan(px))
        return 0;
    return static_cast<int>(std::clamp(px, -static_cast<float>(kMostPixels), static_cast<float>(kMostPixels)));
}
inline Twips toTwips(double px) { return static_cast<Twips>(px * kTwipsPerPixel); }

// Index of a control that is not an element of a control array.
inline constexpr int16_t kNoIndex = -1;

// Mouse buttons as the handlers see them.
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// Arguments of MouseMove, MouseDown and MouseUp: the buttons (held mask for moves, the
// button that changed for presses and releases), the shift state and the position in
// twips relative to the control (or the window).
struct MouseArgs {
    int Button = 0;
    int Shift = 0;
    float X = 0;
    float Y = 0;
};

// A fault raised by code running inside a handler: reaching a control that does not
// exist, a bad argument. The event dispatch reports it and the course goes on.
class RuntimeFault : public std::runtime_error {
public:
    explicit RuntimeFault(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// Malformed window content: names the file and the field at fault.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// "Label3(4)" or "Image1".
QString controlKey(const QString& name, int16_t index);

// 16-bit signed arithmetic that faults on overflow instead of wrapping.
int16_t add16(int16_t a, int b);

} // namespace ql
