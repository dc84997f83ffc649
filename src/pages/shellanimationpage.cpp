/*
 * Provides the shell-animation pages. A static initialiser registers the "electrons" expander, so
 * these pages' content can list electrons by shell. ShellAnimationPage uses its own navigation
 * layout, and its Timer1 handler flips BlinkOn before calling blinkTick. ShellMarkingPage and
 * ElectronStoryPage then paint the blink.
 */
#include "shellanimationpage.h"
#include "frame/windowclasses.h"
#include "electronlayout.h"

#include "frame/pointers.h"
#include "platform/color.h"
#include "platform/content.h"

namespace quillon {

namespace {

// The electrons of the shell pages are written in their content by shell, not one by one.
const bool electronsInContent = (ql::registerContentExpander(QStringLiteral("electrons"), expandElectrons), true);

// In this layout the array is Label3 with menu 0, previous 4, next 5 and arrow 1, unlike the
// default of previous 2, next 3 and arrow 4.
constexpr NavLayout kShellNav{"Label3", 0, 4, 5, 1};

} // namespace

ShellAnimationPage::ShellAnimationPage(QString className) : InfoPage(std::move(className), kShellNav)
{
    onIndexed(QStringLiteral("Label3_MouseMove"), [this](int16_t) { showHandPointer(*this); });
    onPlain(QStringLiteral("Timer1_Timer"), [this] {
        // The & 1 flips BlinkOn between 0 and 1.
        BlinkOn = static_cast<int16_t>((BlinkOn + 1) & 1);
        blinkTick();
    });
}

void ShellMarkingPage::blinkTick()
{
    // The Shape1 element whose index equals PageStep is the one that blinks.
    shape(QStringLiteral("Shape1"), PageStep).setBorderColor(ql::QBColor(BlinkOn == 1 ? 12 : 14));
}

ElectronStoryPage::ElectronStoryPage(QString className, int16_t electron)
    : ShellAnimationPage(std::move(className)), electron_(electron)
{
}

void ElectronStoryPage::blinkTick()
{
    // Back and border take the same colour, so the electron shows as one solid colour in each
    // phase.
    ql::Shape& e = shape(QStringLiteral("Shape2"), markedElectron());
    const QColor c = ql::QBColor(BlinkOn == 1 ? 15 : 0);
    e.setBackColor(c);
    e.setBorderColor(c);
}

QUILLON_WINDOW_TEMPLATE("Shellsstructure", ShellMarkingPage)
QUILLON_WINDOW_TEMPLATE("Shellsfilling", ShellMarkingPage)
QUILLON_WINDOW_TEMPLATE("Shellspotassium", ShellMarkingPage)
QUILLON_WINDOW_CLASS("Shellspotassiumion", Shellspotassiumion)

QUILLON_WINDOW_CLASS("Shellschlorideion", Shellschlorideion)

QUILLON_WINDOW_CLASS("ShellsKCl", ShellsKCl)

} // namespace quillon
