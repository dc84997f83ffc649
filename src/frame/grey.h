// The backdrop: a plain blue window that covers the desktop behind the course while the
// menu's "Hide Desktop" box is ticked.
#pragma once

#include "platform/form.h"

namespace quillon {

class Grey : public ql::Form {
public:
    Grey();

protected:
    void Form_Load() override;
};

} // namespace quillon
