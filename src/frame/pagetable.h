// The page table: page number 0..92 to its window class, its menu title and its single
// window object, created on the first show of the page and kept for the whole run.
#pragma once

#include <QString>
#include <memory>

#include "platform/picture.h"

namespace ql {
class Form;
}

namespace quillon {

class Intro0;
class Titlefrm;
class Grey;

struct PageEntry {
    const char* windowClass;
    const char* title;
    std::unique_ptr<ql::Form> (*make)(const char* windowClass);
};

// The table row of a page 0..92.
const PageEntry& pageEntry(int page);

// The window object of a page, created (not loaded) on first use.
ql::Form& PageForm(int page);
// The object if it has been created, else nullptr.
ql::Form* createdPageForm(int page);

// The single objects of the menu (page 0), the title window and the backdrop.
Intro0& menuWindow();
Titlefrm& titleWindow();
Grey& backdropWindow();

// The menu's bar picture without the arrow (its Image11), which pages take at their last step.
ql::Picture menuWindowImage11();

// Unloads every window and forgets every window object (for tests).
void resetWindows();

} // namespace quillon
