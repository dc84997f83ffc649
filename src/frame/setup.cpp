#include "setup.h"
#include "course.h"
#include "intro0.h"
#include "pagetable.h"

#include "platform/dispatch.h"
#include "platform/form.h"
#include "platform/screen.h"

#include <QCoreApplication>
#include <exception>
#include <optional>

namespace quillon {

namespace {

// Runs one step of the set-up; a step that fails is skipped and the set-up goes on, but the
// fault is reported (to stderr, or to the test that caused it), never swallowed.
template <class Step> void orSkip(const ql::Form& w, const char* what, Step step)
{
    try {
        step();
    } catch (const std::exception& e) {
        ql::reportFault(QStringLiteral("%1: page set-up, %2: %3").arg(w.className(), QLatin1String(what), QString::fromUtf8(e.what())));
    }
}

void quitApplication() { QCoreApplication::quit(); }
void (*programEndHook)() = quitApplication;

} // namespace

void SetupPageWindow(ql::Form& w)
{
    w.setIcon(ql::Picture()); // a failure here goes back to the caller
    ql::BusyPointer busy;      // over the whole screen until the set-up ends
    orSkip(w, "pointer", [&] { w.setMousePointer(99); });
    orSkip(w, "size", [&] {
        w.setWidth(15360);
        w.setHeight(11520);
    });
    orSkip(w, "centring", [&] {
        w.setTop(ql::ScreenHeight() / 2 - w.Height() / 2);
        w.setLeft(ql::ScreenWidth() / 2 - w.Width() / 2);
    });
    // A window without a bar (the title window) has nothing to copy into: no fault.
    orSkip(w, "bar picture", [&] {
        if (w.hasControl(QStringLiteral("Image10")))
            w.image(QStringLiteral("Image10")).setPicture(menuWindow().image(QStringLiteral("Image10")).picture());
    });
    orSkip(w, "chapter", [&] { CurrentChapter = chapterOfPage(CurrentPage, CurrentChapter); });
    orSkip(w, "caption", [&] {
        if (CurrentPage > 0)
            w.setCaption(ChapterTitle[static_cast<size_t>(CurrentChapter)]);
    });
    // While the menu itself loads, its chapter buttons are made after its set-up: the list is
    // drawn at the end of its load instead, as the redraw would stop at the missing button.
    orSkip(w, "menu list", [] {
        const int16_t chapter = chapterOfPage(CurrentPage, CurrentChapter);
        if (menuWindow().hasControl(QStringLiteral("Image4"), chapter))
            ShowChapterInMenu();
    });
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
    for (int16_t i = 1; i <= menuRows(); ++i)
        menu.image(QStringLiteral("Image3"), i).setVisible(i <= length);
    const int first = pagesBefore(chapter) + 1;
    for (int16_t i = 0; i < menuRows(); ++i)
        menu.label(QStringLiteral("Label3"), i).setCaption(i < length ? PageTitle[static_cast<size_t>(first + i)] : QString());
}

void InitPageTitles()
{
    for (int p = 0; p <= lastPage(); ++p)
        PageTitle[static_cast<size_t>(p)] = QString::fromUtf8(pageEntry(p).title);
}

void ShowCurrentPage()
{
    if (CurrentPage < 0 || CurrentPage > lastPage())
        return;
    PageForm(CurrentPage).Show();
}

namespace {

// What a page's set-up and load change outside its own window.
struct SharedState {
    int16_t page = CurrentPage;
    int16_t chapter = CurrentChapter;
    std::optional<int> steps = StepCounter;
    std::optional<int> items = ItemCount;

    // Never throws, as it runs while a fault is being handled: a list that cannot be drawn
    // again is said in the words returned, for the one report of the fault.
    QString restore() const
    {
        CurrentPage = page;
        CurrentChapter = chapter;
        StepCounter = steps;
        ItemCount = items;
        // The list as it was: the set-up of the page that failed may have moved it.
        try {
            ql::Form* menu = createdPageForm(0);
            if (menu && menu->hasControl(QStringLiteral("Image4"), chapter))
                drawChapterInMenu(chapter);
        } catch (const std::exception& e) {
            return QStringLiteral("; the menu's list was not drawn again: %1").arg(QString::fromUtf8(e.what()));
        } catch (...) {
            return QStringLiteral("; the menu's list was not drawn again");
        }
        return {};
    }
};

// The content file of a page's window, as faults name it.
QString pageFile(int page)
{
    const ql::Form* window = createdPageForm(page);
    return (window ? window->contentName() : QString::fromUtf8(pageEntry(page).windowClass)) + QStringLiteral(".json");
}

} // namespace

bool SwitchToPage(int16_t page)
{
    const SharedState before;
    CurrentPage = page;
    try {
        ShowCurrentPage();
        return true;
    } catch (const std::exception& e) {
        const QString listNotRestored = before.restore();
        ql::reportFault(QStringLiteral("page %1 (%2) could not be shown: %3%4")
                            .arg(page)
                            .arg(pageFile(page), QString::fromUtf8(e.what()), listNotRestored));
        return false;
    }
}

void setProgramEndHook(void (*hook)()) { programEndHook = hook ? hook : quitApplication; }

void EndProgram()
{
    for (ql::Form* f : ql::loadedForms())
        f->Unload();
    programEndHook();
}

} // namespace quillon
