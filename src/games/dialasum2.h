// "Dial An Element": twenty round buttons on a circle carry the symbols of the first twenty
// elements. At load, and at each "New Element", a light steps clockwise from button to button
// every 50 ms (Timer1) and stops after a drawn number of steps; 500 ms later (Timer2) the
// question asks which element has the symbol lit. "Answer" shows its name. Both buttons do
// nothing while either timer runs. The lit button is kept by the window object, so the next
// spin, also after the page is left and opened again, starts from the button after it.
//
// Button i is Image1(i) (the round picture, from the holders Image2(0) unlit and Image2(1)
// lit) with Label3(i) (the symbol); the page's buttons are the label array Label2.
#pragma once

#include "pages/pagewindow.h"

#include <QPointF>
#include <array>

namespace quillon {

// The value of pi the dial is laid out with.
inline constexpr double kDialPi = 3.1415926535;

// Left and Top, in twips, of dial button `button` of `buttons` with its centre on the circle
// of `radius` around (centreX, centreY): button 0 at the top, the others clockwise.
QPointF dialButtonPlace(int button, int buttons, double centreX, double centreY, double radius, double width,
                        double height);

class Dialasum2 : public PageWindow {
public:
    Dialasum2();

    static constexpr int16_t kButtons = 20;

    // Window-level values; they outlive a close of the window.
    int16_t DialCentreX = 0;
    int16_t DialCentreY = 0;
    int16_t DialRadius = 0;
    double Pi = 0;
    double TwoPi = 0;
    int16_t DialPosition = 0; // the lit button; 20 stands for button 0 once its question is asked
    int16_t DialSteps = 0;
    int16_t DialTarget = 0;
    std::array<QString, 101> DialSymbol;
    std::array<QString, 101> DialName;

protected:
    void Form_Load() override;
    void navButtonClicked(int16_t index) override;

private:
    void setsymbols();
    void calculate();
    void drawTarget();
    bool spinning();
    void Timer1_Timer();
    void Timer2_Timer();
};

} // namespace quillon
