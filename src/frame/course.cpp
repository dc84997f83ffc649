/*
 * Holds the course state that the windows read and write, and works out chapter positions from
 * ChapterLength. chapterOfPage and pagesBefore both sum the lengths from chapter 0, so their
 * answers follow the course only after fillChapterTable has run.
 */
#include "course.h"
#include "coursedata.h"

namespace quillon {

int16_t CurrentPage = 0;
int16_t CurrentChapter = 0;
std::array<QString, kChapters + 1> ChapterTitle;
std::array<int16_t, kChapters + 1> ChapterLength{};
std::array<QString, 101> PageTitle;
std::optional<int> StepCounter;
std::optional<int> ItemCount;
std::optional<int16_t> HideDesktop;

int lastPage() { return static_cast<int>(courseData().pages.size()) - 1; }

int menuRows()
{
    // Counted once, on the first call, from the menu's window content, and kept for the rest of
    // the run.
    static const int rows = menuRowsOf(courseData().pages.front().windowClass);
    return rows;
}

void fillChapterTable()
{
    const std::vector<CourseChapter>& chapters = courseData().chapters;
    for (size_t i = 0; i < chapters.size() && i < kChapters; ++i) {
        ChapterTitle[i] = chapters[i].title;
        ChapterLength[i] = static_cast<int16_t>(chapters[i].length);
    }
}

int16_t chapterOfPage(int page, int16_t current)
{
    int sum = 0;
    int16_t chapter = current;
    // With lengths 5, 4, …, page 6 passes both sum 0 and sum 5, so it lies in chapter 1, while
    // page 5 stops at chapter 0. Before the table is filled every length is 0, so any positive
    // page gives chapter 9.
    for (int i = 0; i < kChapters; ++i) {
        if (page > sum)
            chapter = static_cast<int16_t>(i);
        sum += ChapterLength[i];
    }
    return chapter;
}

int pagesBefore(int chapter)
{
    int sum = 0;
    for (int i = 0; i < chapter && i < kChapters; ++i)
        sum += ChapterLength[i];
    return sum;
}

void resetCourseState()
{
    CurrentPage = 0;
    CurrentChapter = 0;
    ChapterTitle.fill(QString());
    ChapterLength.fill(0);
    PageTitle.fill(QString());
    StepCounter.reset();
    ItemCount.reset();
    HideDesktop.reset();
}

} // namespace quillon
