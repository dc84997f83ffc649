// The page table: page number 0 to the last to its window class, its menu title and its single
// window object, created on the first show of the page and kept for the whole run. The rows
// come from content/course.json (coursedata.h); the windows from their kind.
#pragma once

#include <QString>
#include <memory>

#include "coursedata.h"
#include "platform/picture.h"

namespace ql {
class Form;
}

namespace quillon {

class Intro0;
class Titlefrm;
class Grey;

// A row of content/course.json (coursedata.h holds the whole course).
struct PageEntry {
    const char* windowClass; // UTF-8, lives for the whole run
    const char* title;
    PageKind kind;
    int number;
    int chapter; // -1 for the menu
    int line;    // of the row in the course file
};

// The table row of a page 0 to lastPage().
const PageEntry& pageEntry(int page);
// A new window object for a page of the table (created, not loaded), made by the template
// registered for its kind or by its registered window class (windowclasses.h). Throws
// ContentError when neither is registered.
std::unique_ptr<ql::Form> makePageWindow(const PageEntry& page);

// The window object of a page, created (not loaded) on first use.
ql::Form& PageForm(int page);
// The object if it has been created, else nullptr.
ql::Form* createdPageForm(int page);
// For tests only (the program never calls it): puts `window` in the table as page `page`'s object.
void setPageForm(int page, std::unique_ptr<ql::Form> window);

// A window with no row of its own in the table (the beryllium twin of page 65): its single
// object, made by its registered class (QUILLON_WINDOW_CLASS) on first use.
ql::Form& unlistedWindow(const QString& windowClass);

// The single objects of the menu (page 0), the title window and the backdrop.
Intro0& menuWindow();
Titlefrm& titleWindow();
Grey& backdropWindow();

// The menu's bar picture without the arrow (its Image11), which pages take at their last step.
ql::Picture menuWindowImage11();

// Unloads the window of every course page, the unlisted ones too; the menu, the title window
// and the backdrop stay as they are.
void unloadPages();
// Unloads every window and forgets every window object, the unlisted ones too (for tests).
void resetWindows();

} // namespace quillon
