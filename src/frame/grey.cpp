#include "grey.h"

#include "platform/color.h"

namespace quillon {

Grey::Grey() : Form(QStringLiteral("Grey")) {}

void Grey::Form_Load() { setBackColor(ql::RGB(48, 133, 214)); }

} // namespace quillon
