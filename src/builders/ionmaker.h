// The Ion Builder (page 89): electrons dragged onto the shells of an atom board to make one
// of four ions. A right arrangement shows the charge on the nucleus, the charge of the
// electrons and the charge on the ion. The starting ion is drawn on the first tick of a
// one-shot timer after the load.
#pragma once

#include "builderpage.h"

#include <array>
#include <vector>

namespace quillon {

class ionmaker : public BuilderPage {
public:
    ionmaker();

    void Check() override;

    // One ion of the list: its three charges (on the nucleus, of the electrons, on the ion)
    // and the electrons each shell holds when it is built right.
    struct Ion {
        std::array<QString, 3> charges;
        std::array<int, 3> shells;
    };
    const std::vector<Ion>& ions() const { return ions_; }

    int16_t BuilderTarget = 0;
    int16_t ShellCount = 0;
    int16_t IonCorrect = 0;

protected:
    void recordTarget(int16_t index) override { BuilderTarget = index; }
    void showTarget(int16_t index) override;

private:
    std::vector<Ion> ions_;
};

} // namespace quillon
