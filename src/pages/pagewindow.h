// PageWindow: the frame every course page shares. Its load sets the page up (size, place,
// caption, pointer, bar); the navigation buttons are a label array whose Menu entry closes
// the page and whose Previous and Next entries switch to the neighbouring page; hovering a
// button shows the hand, the bare window the arrow.
#pragma once

#include "platform/form.h"

namespace quillon {

// Which element of the navigation array does what. Elements not named here go to
// PageWindow::navButtonClicked.
struct NavLayout {
    const char* array = "Label3";
    int16_t menu = 0;
    int16_t previous = 2;
    int16_t next = 3;
    int16_t arrow = 4; // the next reveal step, on information pages
};

// The pictures of the button bar (Image10): the menu's grey bar with or without the step
// arrow, and the blue bar of the blue pages with or without it.
enum class BarPicture { Grey, GreyNoArrow, Blue, BlueNoArrow };

class PageWindow : public ql::Form {
public:
    PageWindow(QString className, QString contentName = {}, NavLayout nav = {});

    // The page switch: CurrentPage - 1 or + 1, show that page, then close this one.
    void goPrevious();
    void goNext();
    void goMenu();
    // Closing a page from its title bar does what its Menu does.
    void closeRequested() override { goMenu(); }
    const NavLayout& nav() const { return nav_; }

protected:
    // SetupPageWindow and a white background.
    void Form_Load() override;
    // Puts a bar picture into Image10.
    void showBar(BarPicture bar);
    // A navigation element other than Menu, Previous and Next.
    virtual void navButtonClicked(int16_t index) { Q_UNUSED(index); }

private:
    void navClick(int16_t index);
    NavLayout nav_;
};

} // namespace quillon
