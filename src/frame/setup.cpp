#include "setup.h"
#include "course.h"
#include "intro0.h"
#include "pagetable.h"

#include "platform/form.h"
#include "platform/screen.h"

#include <QCoreApplication>
#include <exception>

namespace quillon {

namespace {

// Runs one step of the set-up; a step that fails is skipped.
template <class Step> void orSkip(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

void quitApplication() { QCoreApplication::quit(); }
void (*programEndHook)() = quitApplication;

} // namespace

void SetupPageWindow(ql::Form& w)
{
    w.setIcon(ql::Picture()); // a failure here goes back to the caller
    ql::BusyPointer busy;      // over the whole screen until the set-up ends
    orSkip([&] { w.setMousePointer(99); });
    orSkip([&] {
        w.setWidth(15360);
        w.setHeight(11520);
    });
    orSkip([&] {
        w.setTop(ql::ScreenHeight() / 2 - w.Height() / 2);
        w.setLeft(ql::ScreenWidth() / 2 - w.Width() / 2);
    });
    orSkip([&] { w.image(QStringLiteral("Image10")).setPicture(menuWindow().image(QStringLiteral("Image10")).picture()); });
    orSkip([&] { CurrentChapter = chapterOfPage(CurrentPage, CurrentChapter); });
    orSkip([&] {
        if (CurrentPage > 0)
            w.setCaption(ChapterTitle[static_cast<size_t>(CurrentChapter)]);
    });
    orSkip([] { ShowChapterInMenu(); });
}

void ShowChapterInMenu()
{
    CurrentChapter = chapterOfPage(CurrentPage, CurrentChapter);
    drawChapterInMenu(CurrentChapter);
}

void drawChapterInMenu(int chapter)
{
    ql::Form& menu = menuWindow();
    const auto c = static_cast<int16_t>(chapter);
    menu.image(QStringLiteral("Image3"), 0).setTop(menu.image(QStringLiteral("Image4"), c).Top() + 210);
    const int length = ChapterLength[static_cast<size_t>(chapter)];
    for (int16_t i = 1; i <= kMenuRows; ++i)
        menu.image(QStringLiteral("Image3"), i).setVisible(i <= length);
    const int first = pagesBefore(chapter) + 1;
    for (int16_t i = 0; i < kMenuRows; ++i)
        menu.label(QStringLiteral("Label3"), i).setCaption(i < length ? PageTitle[static_cast<size_t>(first + i)] : QString());
}

void InitPageTitles()
{
    for (int p = 0; p <= kLastPage; ++p)
        PageTitle[static_cast<size_t>(p)] = QString::fromUtf8(pageEntry(p).title);
}

void ShowCurrentPage()
{
    if (CurrentPage < 0 || CurrentPage > kLastPage)
        return;
    PageForm(CurrentPage).Show();
}

void setProgramEndHook(void (*hook)()) { programEndHook = hook ? hook : quitApplication; }

void EndProgram()
{
    for (ql::Form* f : ql::loadedForms())
        f->Unload();
    programEndHook();
}

} // namespace quillon
