// The argon page: an information page on the blue bar whose light bulb starts blinking at
// the first arrow click, lit for one tick of Timer1 and dark for the next, until the page closes
// (the two pictures are the content's blink).
#pragma once

#include "infopage.h"

namespace quillon {

class Moleculesnoble2 : public InfoPage {
public:
    Moleculesnoble2();

protected:
    void afterStep(int step) override;
};

} // namespace quillon
