// Page 7, "Elements and their Symbols": six element symbols in two rows of three, an empty
// box under each, and six cards with element names to drag into the boxes. The six
// elements are dealt at random from a list of 24 when the page loads and again on
// "New Question"; card i carries the name of symbol i. Moving the pointer over any card
// hides the score.
#pragma once

#include "dragmatchpage.h"

#include <array>

namespace quillon {

class Symbols : public DragMatchPage {
public:
    Symbols();

    static constexpr int kElements = 24;
    // The list the deals draw from, in list order.
    static const std::array<const char*, kElements>& symbolList();
    static const std::array<const char*, kElements>& nameList();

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

    std::array<QString, 31> PairSymbol;
    std::array<QString, 31> PairName;
    std::array<int16_t, 31> ShuffleOrder{};
};

} // namespace quillon
