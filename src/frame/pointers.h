// The course's pointers, set as a window's MouseIcon.
#pragma once

namespace ql {
class Form;
}

namespace quillon {

// The hand over anything clickable.
void showHandPointer(ql::Form& window);
// The plain arrow (the empty picture).
void showArrowPointer(ql::Form& window);
// The busy pointer while the shell opens a document or a site.
void showBusyPointer(ql::Form& window);

} // namespace quillon
