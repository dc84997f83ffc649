/*
 * Sets a window's mouse icon to the hand or busy cursor file, or to an empty picture for the plain
 * arrow.
 */
#include "pointers.h"
#include "codepictures.h"

#include "platform/form.h"

namespace quillon {

void showHandPointer(ql::Form& w) { w.setMouseIcon(ql::LoadPicture(codepictures::handPointer())); }
void showArrowPointer(ql::Form& w) { w.setMouseIcon(ql::Picture()); }
void showBusyPointer(ql::Form& w) { w.setMouseIcon(ql::LoadPicture(codepictures::busyPointer())); }

} // namespace quillon
