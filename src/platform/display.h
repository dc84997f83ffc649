// Whether the program can reach a display before Qt tries to (Qt aborts when the X server
// it is told to use is not there).
#pragma once

#include <QString>

namespace ql {

// Whether an X server answers at `display` (the form of DISPLAY: "[host]:N[.S]"): a local
// socket for ":N" or "unix:N", TCP port 6000 + N for "host:N".
bool xDisplayReachable(const QString& display);

// For the program's start: empty when the display the environment names (QT_QPA_PLATFORM,
// DISPLAY, WAYLAND_DISPLAY) can be used, else a message saying what is wrong and what to do.
QString displayProblem(const char* program);

} // namespace ql
