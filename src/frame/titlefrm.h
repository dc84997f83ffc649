// The title window: a small centred window looping the course's 50-frame animation until
// the pupil presses "OK" (or clicks the animation) for the menu, or "Exit".
#pragma once

#include "platform/form.h"

namespace quillon {

class Titlefrm : public ql::Form {
public:
    Titlefrm();
    // The file of animation frame 0..49: "opening\zizize07.jpg".
    static QString frameFile(int frame);
    // Closing the title window from its title bar is its Exit: the program ends, backdrop
    // included.
    void closeRequested() override;

protected:
    void Form_Load() override;

private:
    void Timer1_Timer();
    void Command1_Click();
};

} // namespace quillon
