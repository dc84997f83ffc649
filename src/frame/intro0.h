// The main menu (page 0): chapter buttons, the page list of the chapter under the mouse,
// "Hide Desktop", the teachers' notes, the maker's site and "Exit". It stays loaded under
// the pages and owns the two bar pictures that every page copies.
#pragma once

#include "platform/form.h"

namespace quillon {

class Intro0 : public ql::Form {
public:
    // `contentName` exists for tests only: a menu built from other content than its own.
    explicit Intro0(QString contentName = {});

    void Label3_Click(int16_t index);
    // The menu closes only through Exit: closing it from its title bar (or a taskbar) is Exit,
    // which leaves no page loaded.
    void closeRequested() override { Label6_Click(); }

protected:
    void Form_Load() override;

private:
    void Check1_Click();
    void Label2_MouseMove(int16_t index);
    void Label6_Click();
    void Image2_Click(int16_t index);
    void Image5_Click();
};

} // namespace quillon
