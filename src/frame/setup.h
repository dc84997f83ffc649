// The routines that hold the course together: the set-up every page window shares, the
// menu's page list, the page titles and the page switch.
#pragma once

#include <cstdint>

namespace ql {
class Form;
}

namespace quillon {

// Size, place, pointer, icon, caption and button bar of a page window, and the menu's list
// moved to the page's chapter. Steps after the first that fail are skipped.
void SetupPageWindow(ql::Form& window);
// Redraws the menu's page list for the chapter of CurrentPage.
void ShowChapterInMenu();
// The menu's pipes and rows for a chapter (CurrentChapter is not worked out here).
void drawChapterInMenu(int chapter);
void InitPageTitles();
// Shows the window of page CurrentPage without waiting; any number outside 0 to lastPage() shows nothing.
void ShowCurrentPage();
// The page switch of the menu's rows and the pages' Previous and Next: CurrentPage becomes
// `page` and its window is shown. All or nothing: when the window cannot be made, loaded or
// shown, CurrentPage, the chapter, the menu's list and the shared counters are put back as
// they were, the page and the fault are reported once, and the result is false.
bool SwitchToPage(int16_t page);

// Ends the program at once: every window closes. Tests replace what happens after that.
void EndProgram();
void setProgramEndHook(void (*hook)());

} // namespace quillon
