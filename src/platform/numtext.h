// Number texts the way the course writes and reads them.
#pragma once

#include <QString>

namespace ql {

// Decimal text with one leading blank for a number that is not negative: " 5", "-3".
QString Str(double value);
// The same without the blank: "5", "-3".
QString StrNoBlank(double value);
// The number a text begins with (blanks among the digits skipped); 0 when it begins with none.
double Val(const QString& text);
// Whole number rounded half away from zero, as text: Format0(2.5) == "3", Format0(-2.5) == "-3".
QString Format0(double value);

} // namespace ql
