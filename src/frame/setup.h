// The routines that hold the course together: the set-up every page window shares, the
// menu's page list, the page titles and the page switch.
#pragma once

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

// Ends the program at once: every window closes. Tests replace what happens after that.
void EndProgram();
void setProgramEndHook(void (*hook)());

} // namespace quillon
