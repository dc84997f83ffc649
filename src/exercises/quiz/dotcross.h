// Page 79, "Electron Configuration Activity": the electron-shell diagram of one of the
// first twenty atoms, hydrogen to calcium, one dot per electron and one circle per occupied
// shell; the pupil picks the atom among three.
#pragma once

#include "shellquizpage.h"

namespace quillon {

class Dotcross : public ShellQuizPage {
public:
    Dotcross();

protected:
    void drawDiagram() override;
    void fillSlots(const std::array<int16_t, 3>& particleOfSlot) override;
    std::vector<ql::Label*> answerTexts(int16_t slot) override;
    void clearQuestion() override;
};

} // namespace quillon
