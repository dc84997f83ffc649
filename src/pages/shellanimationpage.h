// ShellAnimationPage: an atom drawn as a yellow nucleus inside four yellow shells with white
// electrons on a blue page, whose story the arrow (element 1 of the bar, Previous and Next are
// 4 and 5) tells one step at a time while Timer1 blinks what the step speaks of. The steps,
// the electrons (placed by the layout rule of electronlayout.h) and the texts come from the
// window's content; the classes here hold only the blink. Hovering a button shows the hand
// and leaves the button's look alone.
#pragma once

#include "infopage.h"

namespace quillon {

class ShellAnimationPage : public InfoPage {
public:
    explicit ShellAnimationPage(QString className);

protected:
    // One tick of Timer1: BlinkOn flips between 0 and 1 and the marked item takes that phase's colour.
    virtual void blinkTick() = 0;
};

// Pages 75 to 77: the outline of the shell a step speaks of (shell PageStep) alternates light
// red and yellow, each for a tick.
class ShellMarkingPage : public ShellAnimationPage {
public:
    using ShellAnimationPage::ShellAnimationPage;

protected:
    void blinkTick() override;
};

// Pages 84 to 86: one electron flashes white and black, each for a tick.
class ElectronStoryPage : public ShellAnimationPage {
public:
    ElectronStoryPage(QString className, int16_t electron);

    // The index of the Shape2 electron that the blink marks now.
    virtual int16_t markedElectron() const { return electron_; }

protected:
    void blinkTick() override;

private:
    int16_t electron_;
};

// The potassium ion: the outer electron flashes before it escapes.
class Shellspotassiumion : public ElectronStoryPage {
public:
    Shellspotassiumion() : ElectronStoryPage(QStringLiteral("Shellspotassiumion"), 31) {}
};

// The chloride ion: the gained electron flashes in its new place.
class Shellschlorideion : public ElectronStoryPage {
public:
    Shellschlorideion() : ElectronStoryPage(QStringLiteral("Shellschlorideion"), 10) {}
};

// Potassium chloride: potassium's outer electron flashes while it is about to leave (step 2),
// then the same electron in its place on chlorine's outer shell.
class ShellsKCl : public ElectronStoryPage {
public:
    ShellsKCl() : ElectronStoryPage(QStringLiteral("ShellsKCl"), 25) {}
    int16_t markedElectron() const override { return PageStep == 2 ? 31 : 25; }
};

} // namespace quillon
