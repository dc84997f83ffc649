// Page 44: as page 42, with oxygen as each row's third element and the compounds' names
// in -ate. Its six non-metals fill eight rows, so rows 6 and 7 repeat the non-metals of rows
// 0 and 1; their metals are drawn so that no two rows name the same compound.
#pragma once

#include "Namingactivity.h"

namespace quillon {

class Namingactivity2 : public NamingActivityPage {
public:
    Namingactivity2();

protected:
    void drawRows() override;
};

} // namespace quillon
