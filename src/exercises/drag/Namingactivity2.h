// Page 44: as page 42, with oxygen as each row's third element and the compounds' names
// in -ate. Six non-metals fill eight rows, so rows 6 and 7 repeat the non-metals of rows 0
// and 1; their metals are drawn so that no two rows name the same compound.
#pragma once

#include "Namingactivity.h"

namespace quillon {

class Namingactivity2 : public NamingActivityPage {
public:
    Namingactivity2();

    static constexpr int kNonMetals = 6;
    static const std::array<const char*, kNonMetals>& nonMetalList();
    static const std::array<const char*, kNonMetals>& endingList();

protected:
    void drawRows() override;
};

} // namespace quillon
