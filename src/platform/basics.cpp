/*
 * Builds control keys such as "Label3(4)" and adds 16-bit signed numbers, throwing RuntimeFault
 * instead of wrapping round.
 */
#include "basics.h"

namespace ql {

QString controlKey(const QString& name, int16_t index)
{
    return index == kNoIndex ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

int16_t add16(int16_t a, int b)
{
    // The sum is taken in int so that it can leave the 16-bit range and be seen: 32767 + 1 gives
    // 32768, which faults.
    const int r = a + b;
    if (r < INT16_MIN || r > INT16_MAX)
        throw RuntimeFault(QStringLiteral("Overflow: %1 + %2").arg(a).arg(b));
    return static_cast<int16_t>(r);
}

} // namespace ql
