#include "Namingactivity2.h"
#include "frame/windowclasses.h"

#include "platform/random.h"

#include <cstring>
#include <vector>

namespace quillon {

namespace {

constexpr size_t kRows = 8;

} // namespace

const std::array<const char*, Namingactivity2::kNonMetals>& Namingactivity2::nonMetalList()
{
    static const std::array<const char*, kNonMetals> list = {"chlorine", "bromine", "iodine", "sulphur", "nitrogen", "carbon"};
    return list;
}

const std::array<const char*, Namingactivity2::kNonMetals>& Namingactivity2::endingList()
{
    static const std::array<const char*, kNonMetals> list = {"chlorate", "bromate", "iodate", "sulphate", "nitrate", "carbonate"};
    return list;
}

Namingactivity2::Namingactivity2() : NamingActivityPage(QStringLiteral("Namingactivity2"), nonMetalList(), endingList()) {}

void Namingactivity2::drawRows()
{
    // The six non-metals once each in list order from a random one; rows 6 and 7 wrap
    // round to the non-metals of rows 0 and 1.
    drawNonMetalsInTurn(kRows);

    // Each row draws its metal on its own. A row whose non-metal an earlier row already has
    // draws among the metals whose name differs from that row's metal (the list holds two
    // names twice, so names are compared, not list places): every compound name differs.
    for (size_t i = 0; i < kRows; ++i) {
        if (i < kNonMetals) {
            MetalIndex[i] = static_cast<int16_t>(ql::RandomChoice(kMetals));
            continue;
        }
        const char* taken = metalList()[static_cast<size_t>(MetalIndex[i - kNonMetals])];
        std::vector<int16_t> allowed;
        for (int16_t m = 0; m < kMetals; ++m) {
            if (std::strcmp(metalList()[static_cast<size_t>(m)], taken) != 0)
                allowed.push_back(m);
        }
        MetalIndex[i] = allowed[static_cast<size_t>(ql::RandomChoice(static_cast<int>(allowed.size())))];
    }
}

QUILLON_WINDOW_CLASS("Namingactivity2", Namingactivity2)

} // namespace quillon
