// Colours as the window content and the handlers name them.
#pragma once

#include <QColor>
#include <QString>

namespace ql {

QColor RGB(int r, int g, int b);

// The classic 16-colour palette by index (0 black, 9 light blue, 12 light red, 14 yellow, 15 white).
QColor QBColor(int index);

// "&H00FF0000" (red in the low byte), "&H8000000F" (a desktop scheme colour), "RGB(0,0,255)",
// "#0000FF" or "QB(9)". Throws ContentError for anything else.
QColor parseColor(const QString& text);

} // namespace ql
