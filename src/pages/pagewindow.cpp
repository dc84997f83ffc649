/*
 * Provides the frame shared by the course pages. The constructor wires the mouse pointers and the
 * click handler of the navigation array. navClick sends Menu, Previous and Next to the
 * page-switching methods and any other element to the virtual navButtonClicked. showBar swaps the
 * picture in Image10.
 */
#include "pagewindow.h"

#include "frame/codepictures.h"
#include "frame/course.h"
#include "frame/intro0.h"
#include "frame/pagetable.h"
#include "frame/pointers.h"
#include "frame/setup.h"
#include "platform/color.h"

namespace quillon {

PageWindow::PageWindow(QString className, QString contentName, NavLayout nav)
    : Form(std::move(className), std::move(contentName)), nav_(nav)
{
    const QString array = QString::fromLatin1(nav_.array);
    onPlain(QStringLiteral("Form_MouseMove"), [this] { showArrowPointer(*this); });
    // Hovering an element shows the hand and sets that element's back style to 1.
    onIndexed(array + QStringLiteral("_MouseMove"), [this, array](int16_t i) {
        showHandPointer(*this);
        label(array, i).setBackStyle(1);
    });
    onIndexed(array + QStringLiteral("_Click"), [this](int16_t i) { navClick(i); });
    handleElements(array + QStringLiteral("_Click"), {nav_.menu, nav_.previous, nav_.next});
}

void PageWindow::Form_Load()
{
    // Setup runs before the white background is set, so that white is what the page shows.
    SetupPageWindow(*this);
    setBackColor(ql::RGB(255, 255, 255));
}

void PageWindow::showBar(BarPicture bar)
{
    ql::Picture picture;
    switch (bar) {
    // The grey bar is copied from the menu window's own Image10.
    case BarPicture::Grey: picture = menuWindow().image(QStringLiteral("Image10")).picture(); break;
    case BarPicture::GreyNoArrow: picture = menuWindowImage11(); break;
    case BarPicture::Blue: picture = ql::LoadPicture(codepictures::blueBar()); break;
    case BarPicture::BlueNoArrow: picture = ql::LoadPicture(codepictures::blueBarNoArrow()); break;
    }
    image(QStringLiteral("Image10")).setPicture(picture);
}

void PageWindow::navClick(int16_t index)
{
    // Checks run in the order menu, previous, next, so if two of these share an index the first
    // one wins.
    if (index == nav_.menu)
        goMenu();
    else if (index == nav_.previous)
        goPrevious();
    else if (index == nav_.next)
        goNext();
    else
        navButtonClicked(index);
}

void PageWindow::goMenu() { Unload(); }

// The new page is shown before this one closes, so the bare menu never shows between two
// pages; a page that cannot be shown leaves the pupil here.
void PageWindow::goPrevious()
{
    // The page is unloaded only when SwitchToPage reports success.
    if (SwitchToPage(ql::add16(CurrentPage, -1)))
        Unload();
}

void PageWindow::goNext()
{
    if (SwitchToPage(ql::add16(CurrentPage, 1)))
        Unload();
}

} // namespace quillon
