// Page 88, "Electron Structure of Ions Activity": the dot-and-cross diagram of one of
// twelve simple ions in square brackets, its charge large at the upper right, electrons
// gained from another atom drawn as crosses. Each answer slot is four labels (box, symbol,
// raised charge, configuration); a click on any of them judges the slot.
#pragma once

#include "shellquizpage.h"

namespace quillon {

class Dotcrossions : public ShellQuizPage {
public:
    Dotcrossions();

protected:
    void drawDiagram() override;
    void fillSlots(const std::array<int16_t, 3>& particleOfSlot) override;
    std::vector<ql::Label*> answerTexts(int16_t slot) override;
    void clearQuestion() override;
};

} // namespace quillon
