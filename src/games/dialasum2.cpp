/*
 * Drives the element dial. Form_Load lays the twenty buttons and symbol labels on a circle, reads
 * symbols and names from the element table and starts Timer1. Each Timer1 tick moves the light one
 * button on; when the step count reaches the drawn target the timer stops, calculate() writes the
 * question for the lit button and starts Timer2, whose single tick shows it. navButtonClicked
 * starts a new spin or shows the answer, and refuses both while spinning() reports either timer
 * running.
 */
#include "dialasum2.h"
#include "frame/windowclasses.h"

#include "elementtable.h"

#include "platform/color.h"
#include "platform/random.h"

#include <cmath>

namespace quillon {

namespace {

const QString kButton = QStringLiteral("Image1");
const QString kHolder = QStringLiteral("Image2");
const QString kSymbol = QStringLiteral("Label3");
const QString kQuestion = QStringLiteral("Label1");
const QString kAnswer = QStringLiteral("Label4");

constexpr int16_t kNewElement = 3;
constexpr int16_t kAnswerButton = 4;
constexpr float kQuestionSize = 36;
constexpr ql::Twips kQuestionTop = 3540;

} // namespace

QPointF dialButtonPlace(int button, int buttons, double centreX, double centreY, double radius, double width,
                        double height)
{
    // The angle runs clockwise from the top because y grows downward. For a 600-twip square button
    // on this page's circle, button 0 gets Left 7380 and Top 900 (5400 - 300 - 4200), and button 5
    // of 20, a quarter turn, gets Left 11580 and Top 5100.
    const double a = kDialPi * 2 * button / buttons;
    return {centreX - width / 2 + radius * std::sin(a), centreY - height / 2 - radius * std::cos(a)};
}

Dialasum2::Dialasum2() : PageWindow(QStringLiteral("dialasum2"), {}, NavLayout{"Label2", 0, 1, 2})
{
    onPlain(QStringLiteral("Timer1_Timer"), [this] { Timer1_Timer(); });
    onPlain(QStringLiteral("Timer2_Timer"), [this] { Timer2_Timer(); });
}

void Dialasum2::Form_Load()
{
    PageWindow::Form_Load();
    setBackColor(ql::RGB(41, 65, 137));
    showBar(BarPicture::BlueNoArrow);
    ql::Shape& band = shape(QStringLiteral("Shape1"));
    band.setBackColor(ql::RGB(128, 128, 255));
    band.setBorderColor(ql::RGB(128, 128, 255));
    DialCentreX = 7680;
    DialCentreY = 5400;
    DialRadius = 4200;
    Pi = kDialPi;
    TwoPi = Pi * 2;
    setsymbols();
    // Element 0 of each array already exists, so only 1 to 19 are loaded here; their captions are
    // the symbols of elements 1 to 19, trimmed.
    for (int16_t i = 1; i < kButtons; ++i) {
        loadElement(kButton, i);
        loadElement(kSymbol, i);
        label(kSymbol, i).setCaption(DialSymbol[static_cast<size_t>(i)].trimmed());
    }
    for (int16_t i = 0; i < kButtons; ++i) {
        ql::Image& button = image(kButton, i);
        const QPointF at = dialButtonPlace(i, kButtons, DialCentreX, DialCentreY, DialRadius, button.Width(), button.Height());
        button.Move(static_cast<ql::Twips>(at.x()), static_cast<ql::Twips>(at.y()));
        button.setPicture(image(kHolder, 0).picture());
        button.setVisible(true);
    }
    for (int16_t i = 0; i < kButtons; ++i) {
        ql::Label& symbol = label(kSymbol, i);
        symbol.Move(image(kButton, i).Left(), image(kButton, i).Top() + 120);
        symbol.ZOrder(0);
        symbol.setVisible(true);
    }
    drawTarget();
    DialSteps = 0;
    label(kQuestion).setFontSize(kQuestionSize);
    label(kQuestion).setTop(kQuestionTop);
    timer(QStringLiteral("Timer1")).setEnabled(true);
}

void Dialasum2::setsymbols()
{
    const ElementTable& table = elementTable();
    // Slots 1 to 20 are filled from elements 1 to 20. Slot 0 stays empty because calculate() turns
    // position 0 into 20 before a question or answer reads a slot.
    for (int n = 1; n <= kButtons; ++n) {
        DialSymbol[static_cast<size_t>(n)] = table.element(n).symbol;
        DialName[static_cast<size_t>(n)] = table.element(n).name;
    }
}

void Dialasum2::drawTarget()
{
    ql::Randomize();
    DialTarget = static_cast<int16_t>(ql::RandomChoice(100) + 10);
}

bool Dialasum2::spinning()
{
    return timer(QStringLiteral("Timer1")).Enabled() || timer(QStringLiteral("Timer2")).Enabled();
}

void Dialasum2::Timer1_Timer()
{
    // Position 20, left by calculate() for button 0, wraps to 1 here, so the next spin starts with
    // the button after the last one lit.
    DialPosition = static_cast<int16_t>((DialPosition + 1) % kButtons);
    DialSteps = ql::add16(DialSteps, 1);
    const ql::Picture unlit = image(kHolder, 0).picture();
    for (int16_t i = 0; i < kButtons; ++i) {
        image(kButton, i).setPicture(unlit);
        label(kSymbol, i).setForeColor(ql::QBColor(0));
    }
    label(kSymbol, DialPosition).setForeColor(ql::QBColor(14));
    image(kButton, DialPosition).setPicture(image(kHolder, 1).picture());
    // DialSteps counts from 0 in each spin, so the light stops after exactly DialTarget steps.
    if (DialSteps == DialTarget) {
        timer(QStringLiteral("Timer1")).setEnabled(false);
        DialSteps = 0;
        calculate();
    }
}

void Dialasum2::calculate()
{
    if (DialPosition == 0)
        DialPosition = kButtons;
    label(kQuestion).setCaption(QStringLiteral("Which element has the symbol ") + DialSymbol[static_cast<size_t>(DialPosition)] +
                                QLatin1Char('?'));
    timer(QStringLiteral("Timer2")).setEnabled(true);
}

void Dialasum2::Timer2_Timer()
{
    label(kQuestion).setVisible(true);
    timer(QStringLiteral("Timer2")).setEnabled(false);
}

void Dialasum2::navButtonClicked(int16_t index)
{
    // The question's size and place are set again with each new spin, as they are at load.
    if (index == kNewElement && !spinning()) {
        drawTarget();
        label(kAnswer).setVisible(false);
        label(kQuestion).setVisible(false);
        label(kQuestion).setFontSize(kQuestionSize);
        label(kQuestion).setTop(kQuestionTop);
        timer(QStringLiteral("Timer1")).setEnabled(true);
    } else if (index == kAnswerButton && !spinning()) {
        label(kAnswer).setCaption(DialName[static_cast<size_t>(DialPosition)]);
        label(kAnswer).setVisible(true);
    }
}

QUILLON_WINDOW_CLASS("dialasum2", Dialasum2)

} // namespace quillon
