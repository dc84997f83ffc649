// Pages 42 and 44, the naming exercises: a table of eight rows, each the elements of a
// compound and an empty box for its name, and eight cards with the compound names to drag
// into the boxes. The rows are drawn at random when the page loads and on "New Questions";
// card i carries the name of row i. Page 42 pairs a metal with a non-metal (names in -ide),
// page 44 adds oxygen (names in -ate); the two differ only in their draw and content.
// The words come from the content's "deal" object: "metals", "nonMetals" and, in the order
// of the non-metals, the "endings" their compounds take.
#pragma once

#include "dragmatchpage.h"

#include <array>

namespace quillon {

class NamingActivityPage : public DragMatchPage {
protected:
    // leastNonMetals: the fewest non-metals the page's draw can work with.
    NamingActivityPage(QString className, int leastNonMetals);

    void setUpExercise() override;
    void NewQuestion() override;

    // The draw: per row a metal index into metals() and a non-metal index into the
    // page's list.
    virtual void drawRows() = 0;
    // The non-metals once each, in list order from a random one, wrapping round after the last.
    void drawNonMetalsInTurn(size_t rows);
    int nonMetalCount() const { return static_cast<int>(nonMetals_.size()); }
    const QStringList& metals() const { return metals_; }

    std::array<int16_t, 9> MetalIndex{};
    std::array<int16_t, 9> NonMetalIndex{};

private:
    QStringList metals_;
    QStringList nonMetals_;
    QStringList endings_;
    // A new draw: rows written, answers moved onto the cards.
    void calculate();
    // The drag set-up: each box's answer onto its card, boxes emptied.
    void setlabels();

    std::array<QString, 11> MetalNames;
    std::array<QString, 11> NonMetalNames;
    std::array<QString, 11> CompoundEndings;
};

// Page 42: a metal and a non-metal per row; the eight rows take eight different non-metals,
// so no two names are equal.
class Namingactivity : public NamingActivityPage {
public:
    Namingactivity();

protected:
    void drawRows() override;
};

} // namespace quillon
