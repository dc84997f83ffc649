#include "pointers.h"

#include "platform/form.h"

namespace quillon {

void showHandPointer(ql::Form& w) { w.setMouseIcon(ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur"))); }
void showArrowPointer(ql::Form& w) { w.setMouseIcon(ql::Picture()); }
void showBusyPointer(ql::Form& w) { w.setMouseIcon(ql::LoadPicture(QStringLiteral("Images\\busy_m.cur"))); }

} // namespace quillon
