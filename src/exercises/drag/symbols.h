// Page 7, "Elements and their Symbols": six element symbols in two rows of three, an empty
// box under each, and six cards with element names to drag into the boxes. The six
// elements are dealt at random from the list of the content's "deal" object (lists "symbols"
// and "names", entry i of each the same element) when the page loads and again on
// "New Question"; card i carries the name of symbol i. Moving the pointer over any card
// hides the score.
#pragma once

#include "dragmatchpage.h"

#include <array>

namespace quillon {

class Symbols : public DragMatchPage {
public:
    Symbols();

    // The most elements the list may hold.
    static constexpr int kMostElements = 31;

protected:
    void setUpExercise() override;
    void NewQuestion() override;

private:
    // Every card home, every box empty and shown.
    void resetlabels();
    // The deal: a fresh shuffle of the whole list; its first six entries are shown.
    void calculate();
    // Fills PairSymbol and PairName from the list.
    void elementnames();

    QStringList symbols_, names_; // the content's lists

    std::array<QString, kMostElements> PairSymbol;
    std::array<QString, kMostElements> PairName;
    std::array<int16_t, kMostElements> ShuffleOrder{};
};

} // namespace quillon
