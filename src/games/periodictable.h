// The periodic table page: 111 element cells on an 18-column grid with the f-block rows set
// apart below it, metals and non-metals in their colours with the staircase line between
// them, all built hidden at load and shown together on the first tick of Timer1. Moving the
// pointer over a cell's body, symbol or number shows that element in the panel at the lower
// left, which keeps the last element when the pointer leaves the table.
//
// Cell i (element i + 1) is Label1(i) (body with the rounded mass), Label2(i) (symbol) and
// Label4(i) (number); element 0 of each array is the template in the window's content, the
// others are created at load. The element data, the grid and the colour groups are read from
// content/tables/elements.json.
#pragma once

#include "pages/pagewindow.h"

#include <array>

namespace quillon {

class Periodictable : public PageWindow {
public:
    Periodictable();

    // The element tables, built anew at every load: ElementSymbol and ElementName by atomic
    // number (1 to 111), ElementMass by cell (0 to 110), the shown rounded text after setatomicmass.
    std::array<QString, 121> ElementSymbol;
    std::array<QString, 121> ElementName;
    std::array<QString, 121> ElementMass;

    // The question of "New Question" (0 group, 1 family, 2 period) and its answers by atomic
    // number. The button is hidden in the window's content and nothing shows it.
    int16_t QuestionCategory = 0;
    std::array<int16_t, 121> CorrectElement{};

    static constexpr int kCells = 111;

protected:
    void Form_Load() override;
    void navButtonClicked(int16_t index) override;

private:
    void placeCells();
    void placeStaircase();
    void setelements();
    void setatomicmass();
    void setcolours();
    void calculate();
    void Timer1_Timer();
    void showElement(int16_t cell);
};

// The text a cell shows for a stored mass: a bracketed mass as stored, any other rounded to a
// whole number (blanks among the digits skipped, halves away from zero).
QString displayMass(const QString& stored);

} // namespace quillon
