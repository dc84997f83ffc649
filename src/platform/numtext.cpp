/*
 * Converts between numbers and their decimal text. StrNoBlank is the base, Str adds a blank before
 * non-negative values, Format0 rounds and then formats through StrNoBlank, and Val scans the
 * number a text begins with.
 */
#include "numtext.h"

#include <cmath>

namespace ql {

QString StrNoBlank(double value)
{
    // Whole values below 1e15 in magnitude print without a point, so 3.0 gives "3"; other values
    // use up to 15 significant digits.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

QString Str(double value)
{
    const QString digits = StrNoBlank(value);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

double Val(const QString& text)
{
    QString number;
    bool seenDigit = false, seenPoint = false;
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    // Only one sign is taken, right after the leading blanks. Blanks after it are skipped, so " -
    // 1 2" gives -12.
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number += text[i++];
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSpace())
            continue;
        if (c.isDigit()) {
            number += c;
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            // Any other character, including a second point or an exponent letter, ends the
            // number, so "1.2.3" gives 1.2.
            break;
        }
    }
    // A lone sign or point gives 0 instead of a failed parse.
    if (!seenDigit)
        return 0;
    return number.toDouble();
}

QString Format0(double value)
{
    const double r = value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
    return StrNoBlank(r == 0 ? 0 : r);
}

} // namespace ql
