// The argon page: an information page on the blue bar whose light bulb starts blinking at
// the first arrow click, lit for one tick of Timer1 and dark for the next, until the page closes.
#pragma once

#include "infopage.h"

namespace quillon {

class Moleculesnoble2 : public InfoPage {
public:
    Moleculesnoble2();

protected:
    void afterStep(int step) override;

private:
    void Timer1_Timer();
};

} // namespace quillon
