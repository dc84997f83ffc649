// The program-wide state through which the windows of the course cooperate, and the
// chapter table.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace quillon {

// The chapter buttons of the menu.
inline constexpr int kChapters = 10;
// The last page of the course file (course pages are 1 to lastPage(), 0 is the menu).
int lastPage();
// The rows of page titles the menu lists, as many as its content has.
int menuRows();

// Page being shown or just left: 0 the menu, 1..lastPage() the course pages; one more after
// Next on the last page.
extern int16_t CurrentPage;
// The chapter 0..9 whose pages the menu lists.
extern int16_t CurrentChapter;
// Filled by the menu's load; index 10 stays empty.
extern std::array<QString, kChapters + 1> ChapterTitle;
extern std::array<int16_t, kChapters + 1> ChapterLength;
// The menu's row titles, filled by InitPageTitles; those past the last page stay empty.
extern std::array<QString, 101> PageTitle;
// Shared by windows that never run at the same time: the title animation's frame, the
// reveal step of many information pages, the pairs game's turn. Empty until first set.
extern std::optional<int> StepCounter;
// Number of answer cards on the current drag-and-drop page.
extern std::optional<int> ItemCount;
// The menu's "Hide Desktop" box: empty until first used, then 0 or 1.
extern std::optional<int16_t> HideDesktop;

// The chapter names and lengths, as the menu's load fills them in.
void fillChapterTable();
// The chapter that `page` lies in: the last chapter whose first page is at or below it.
// A page of 0 or below leaves `current` unchanged.
int16_t chapterOfPage(int page, int16_t current);
// The number of the first page of a chapter, less one (the pages of the chapters before it).
int pagesBefore(int chapter);

// Back to the values at program start (for tests).
void resetCourseState();

} // namespace quillon
