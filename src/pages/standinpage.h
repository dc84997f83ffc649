// A page whose window is yet to be built: its title under the chapter caption and the
// navigation bar, so the course can be walked through it.
#pragma once

#include "pagewindow.h"

namespace quillon {

class StandInPage : public PageWindow {
public:
    explicit StandInPage(QString className);

protected:
    void Form_Load() override;
};

} // namespace quillon
