// The backdrop: a plain blue window that covers the desktop behind the course while the
// menu's "Hide Desktop" box is ticked.
#pragma once

#include "platform/form.h"

namespace quillon {

class Grey : public ql::Form {
public:
    Grey();

    // Closed from the window manager (a taskbar reaches it), the backdrop clears "Hide
    // Desktop" as the box would.
    void closeRequested() override;

protected:
    void Form_Load() override;
};

} // namespace quillon
