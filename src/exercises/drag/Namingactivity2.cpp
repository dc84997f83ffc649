#include "Namingactivity2.h"
#include "frame/windowclasses.h"

#include "platform/random.h"

#include <vector>

namespace quillon {

namespace {

constexpr size_t kRows = 8;

} // namespace

Namingactivity2::Namingactivity2() : NamingActivityPage(QStringLiteral("Namingactivity2"), 1) {}

void Namingactivity2::drawRows()
{
    // The non-metals once each in list order from a random one; with six non-metals rows 6
    // and 7 wrap round to the non-metals of rows 0 and 1.
    drawNonMetalsInTurn(kRows);

    // Each row draws its metal on its own. A row whose non-metal an earlier row already has
    // draws among the metals whose name differs from those rows' metals (the list may hold a
    // name twice, so names are compared, not list places): every compound name differs.
    const int metalCount = static_cast<int>(metals().size());
    for (size_t i = 0; i < kRows; ++i) {
        QStringList taken;
        for (size_t j = 0; j < i; ++j) {
            if (NonMetalIndex[j] == NonMetalIndex[i])
                taken << metals()[MetalIndex[j]];
        }
        if (taken.isEmpty()) {
            MetalIndex[i] = static_cast<int16_t>(ql::RandomChoice(metalCount));
            continue;
        }
        std::vector<int16_t> allowed;
        for (int16_t m = 0; m < metalCount; ++m) {
            if (!taken.contains(metals()[m]))
                allowed.push_back(m);
        }
        MetalIndex[i] = allowed[static_cast<size_t>(ql::RandomChoice(static_cast<int>(allowed.size())))];
    }
}

QUILLON_WINDOW_CLASS("Namingactivity2", Namingactivity2)

} // namespace quillon
