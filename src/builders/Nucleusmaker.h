// The Nucleus Builder (page 68): protons and neutrons dragged into a nucleus circle; a
// particle that lands is fixed on its slot until the board is emptied. The check compares
// the protons with the atomic number and the neutrons with mass number minus atomic number,
// both read from the target display.
#pragma once

#include "builderpage.h"

namespace quillon {

class Nucleusmaker : public BuilderPage {
public:
    Nucleusmaker();

    void Check() override;

    int16_t ParticleCount = 0;

protected:
    void Form_Load() override;
    void showTarget(int16_t index) override { copyTargetDisplay(index); }

private:
    int16_t countKind(int16_t kind) const;
};

} // namespace quillon
