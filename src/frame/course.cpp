#include "course.h"

namespace quillon {

int16_t CurrentPage = 0;
int16_t CurrentChapter = 0;
std::array<QString, kChapters + 1> ChapterTitle;
std::array<int16_t, kChapters + 1> ChapterLength{};
std::array<QString, 101> PageTitle;
std::optional<int> StepCounter;
std::optional<int> ItemCount;
std::optional<int16_t> HideDesktop;

void fillChapterTable()
{
    static const std::array<std::pair<const char*, int16_t>, kChapters> chapters = {{
        {"The Elements", 9}, {"Molecules", 8}, {"Compounds", 6}, {"Mixtures", 6}, {"Chemical Formulas", 9},
        {"Naming Compounds", 8}, {"Chemical Equations", 10}, {"Atomic Structure", 12}, {"Electron Shells", 11},
        {"Chemical Bonding", 13},
    }};
    for (int i = 0; i < kChapters; ++i) {
        ChapterTitle[i] = QString::fromLatin1(chapters[i].first);
        ChapterLength[i] = chapters[i].second;
    }
}

int16_t chapterOfPage(int page, int16_t current)
{
    int sum = 0;
    int16_t chapter = current;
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
