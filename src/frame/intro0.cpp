/*
 * Builds the main menu window. The constructor binds each control event by name to a pointer
 * change or a handler. Form_Load lays out the chapter buttons, fills the chapter table and the
 * page titles, and then draws the current chapter's list. Hovering over a chapter button makes it
 * CurrentChapter and redraws the rows, and clicking a row turns its index into a course page
 * number and switches to that page. The check box shows or hides the backdrop through HideDesktop,
 * and Exit unloads the pages and goes back to the title window.
 */
#include "intro0.h"
#include "windowclasses.h"
#include "course.h"
#include "grey.h"
#include "pagetable.h"
#include "pointers.h"
#include "setup.h"
#include "titlefrm.h"

#include "platform/color.h"
#include "platform/screen.h"

namespace quillon {


Intro0::Intro0(QString contentName) : Form(QStringLiteral("intro0"), std::move(contentName))
{
    // Over the bare form, the hints under the notes icon and under the logo are hidden again.
    onPlain(QStringLiteral("Form_MouseMove"), [this] {
        showArrowPointer(*this);
        label(QStringLiteral("Label5")).setVisible(false);
        label(QStringLiteral("Label7")).setVisible(false);
    });
    onPlain(QStringLiteral("Label1_MouseMove"), [this] { showArrowPointer(*this); });
    for (const char* hand : {"Check1_MouseMove", "Label3_MouseMove", "Label6_MouseMove"})
        onPlain(QString::fromLatin1(hand), [this] { showHandPointer(*this); });
    onPlain(QStringLiteral("Check1_Click"), [this] { Check1_Click(); });
    onIndexed(QStringLiteral("Label2_MouseMove"), [this](int16_t i) { Label2_MouseMove(i); });
    // A click on a chapter button opens row 0 of CurrentChapter, which the hover over that button
    // has already set.
    onIndexed(QStringLiteral("Label2_Click"), [this](int16_t) { Label3_Click(0); });
    onIndexed(QStringLiteral("Label3_Click"), [this](int16_t i) { Label3_Click(i); });
    onIndexed(QStringLiteral("Label6_Click"), [this](int16_t) { Label6_Click(); });
    // Only Image2(0), the logo whose hint is Label7, reacts; the other indices are ignored.
    onIndexed(QStringLiteral("Image2_MouseMove"), [this](int16_t i) {
        if (i != 0)
            return;
        showHandPointer(*this);
        label(QStringLiteral("Label7")).setVisible(true);
    });
    onIndexed(QStringLiteral("Image2_Click"), [this](int16_t i) { Image2_Click(i); });
    onPlain(QStringLiteral("Image5_MouseMove"), [this] {
        showHandPointer(*this);
        label(QStringLiteral("Label5")).setCaption(QStringLiteral("Introductory Notes"));
        label(QStringLiteral("Label5")).setVisible(true);
    });
    onPlain(QStringLiteral("Image5_Click"), [this] { Image5_Click(); });
}

void Intro0::Form_Load()
{
    SetupPageWindow(*this);
    setBackColor(ql::RGB(128, 128, 255));
    auto& check = checkBox(QStringLiteral("Check1"));
    check.setBackColor(BackColor());
    // HideDesktop is empty until first used, so on a fresh run the box stays clear.
    if (HideDesktop == 1)
        check.setValue(1);

    // The pictures come with the content; the pipes of the page list share the first one's.
    for (int16_t i = 1; i <= menuRows(); ++i)
        image(QStringLiteral("Image3"), i).setPicture(image(QStringLiteral("Image3"), 0).picture());

    ql::Label& button0 = label(QStringLiteral("Label2"), 0);
    ql::Image& glass0 = image(QStringLiteral("Image4"), 0);
    // Buttons are stacked at one pitch: button i sits i times (height + 555) below button 0. With
    // a height of 300, button 2 is 1710 lower, and each Image4 moves with its button.
    const float pitch = button0.Height() + 555;
    for (int16_t i = 1; i < kChapters; ++i) {
        auto& button = static_cast<ql::Label&>(loadElement(QStringLiteral("Label2"), i));
        auto& glass = static_cast<ql::Image&>(loadElement(QStringLiteral("Image4"), i));
        button.Move(button0.Left(), button0.Top() + i * pitch);
        glass.Move(glass0.Left(), glass0.Top() + i * pitch);
        glass.setVisible(true);
    }
    // Must come before the captions are set and before ShowChapterInMenu reads the lengths.
    fillChapterTable();
    for (int16_t i = 0; i < kChapters; ++i)
        label(QStringLiteral("Label2"), i).setCaption(ChapterTitle[static_cast<size_t>(i)]);
    for (int16_t i = 0; i < kChapters; ++i)
        label(QStringLiteral("Label2"), i).setVisible(true);
    InitPageTitles();
    ShowChapterInMenu();
}

void Intro0::Label2_MouseMove(int16_t index)
{
    showHandPointer(*this);
    CurrentChapter = index;
    drawChapterInMenu(index);
}

void Intro0::Label3_Click(int16_t index)
{
    showArrowPointer(*this);
    // A row at or beyond the chapter's length has an empty caption and does nothing. Example: in
    // chapter 2, after chapters of 5 and 4 pages, row 0 is page 9 + 1 = 10.
    if (index >= ChapterLength[static_cast<size_t>(CurrentChapter)])
        return;
    SwitchToPage(ql::add16(static_cast<int16_t>(pagesBefore(CurrentChapter)), index + 1));
}

void Intro0::Check1_Click()
{
    if (checkBox(QStringLiteral("Check1")).Value() == 0) {
        // The menu stays where it is: in front if the pupil cleared the box, behind a page if
        // the backdrop was closed from a taskbar.
        HideDesktop = 0;
        backdropWindow().Unload();
        return;
    }
    HideDesktop = 1;
    // The backdrop is shown first and the menu after it, so the menu ends up in front.
    backdropWindow().Show();
    Show(); // in front of the backdrop
}

void Intro0::Label6_Click()
{
    // A page left open over the menu (the menu closed from a taskbar) goes with it.
    unloadPages();
    // The title window is reused with its button reading "Cancel", and the menu unloads itself
    // last.
    titleWindow().command(QStringLiteral("Command1")).setCaption(QStringLiteral("Cancel"));
    titleWindow().Show();
    Unload();
}

void Intro0::Image2_Click(int16_t index)
{
    if (index != 0)
        return;
    showBusyPointer(*this);
    // The address stands once, in the hint under the logo.
    ql::shell().open(QStringLiteral("https://") + label(QStringLiteral("Label7")).Caption().trimmed());
}

void Intro0::Image5_Click()
{
    showBusyPointer(*this);
    ql::shell().open(QStringLiteral("Notes\\Introductory Notes.doc"));
}

// Registers Intro0 under "intro0", so that makePageWindow and courseFaults find it by that window
// class.
QUILLON_WINDOW_CLASS("intro0", Intro0)

} // namespace quillon
