// Page 55, "Balancing Equations Activity": nine equations, coefficients 1 to 9. The page
// opens on a random equation (drawn without seeding the generator) and "New Question" walks
// the nine in a cycle, seeding the generator from the clock each time.
#pragma once

#include "equationbalancerpage.h"

namespace quillon {

class Balancing : public EquationBalancerPage {
public:
    Balancing();

protected:
    int startQuestion() override;
    void beforeQuestion() override;
};

} // namespace quillon
