// The oxygen page: an information page on the blue bar whose second oxygen atom shows the
// picture of the first, copied from it when the page loads.
#pragma once

#include "infopage.h"

namespace quillon {

class Formulaoxygen : public InfoPage {
public:
    Formulaoxygen();

protected:
    void Form_Load() override;
};

} // namespace quillon
