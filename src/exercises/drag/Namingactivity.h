// Pages 42 and 44, the naming exercises: a table of eight rows, each the elements of a
// compound and an empty box for its name, and eight cards with the compound names to drag
// into the boxes. The rows are drawn at random when the page loads and on "New Questions";
// card i carries the name of row i. Page 42 pairs a metal with a non-metal (names in -ide),
// page 44 adds oxygen (names in -ate); the two differ only in their draw and content.
#pragma once

#include "dragmatchpage.h"

#include <array>
#include <span>

namespace quillon {

class NamingActivityPage : public DragMatchPage {
public:
    static constexpr int kMetals = 16;
    // The metals both pages draw from; "aluminium" and "sodium" stand twice.
    static const std::array<const char*, kMetals>& metalList();

protected:
    using Names = std::span<const char* const>;
    // The page's non-metals and, in the same order, the endings their compounds take.
    NamingActivityPage(QString className, Names nonMetals, Names endings);

    void setUpExercise() override;
    void NewQuestion() override;

    // The draw: per row a metal index into metalList() and a non-metal index into the
    // page's list.
    virtual void drawRows() = 0;
    // The non-metals once each, in list order from a random one, wrapping round after the last.
    void drawNonMetalsInTurn(size_t rows);
    int nonMetalCount() const { return static_cast<int>(nonMetals_.size()); }

    std::array<int16_t, 9> MetalIndex{};
    std::array<int16_t, 9> NonMetalIndex{};

private:
    Names nonMetals_;
    Names endings_;
    // A new draw: rows written, answers moved onto the cards.
    void calculate();
    // The drag set-up: each box's answer onto its card, boxes emptied.
    void setlabels();

    std::array<QString, 11> MetalNames;
    std::array<QString, 11> NonMetalNames;
    std::array<QString, 11> CompoundEndings;
};

// Page 42: a metal and a non-metal per row; the eight rows take the eight non-metals once
// each, so no two names are equal.
class Namingactivity : public NamingActivityPage {
public:
    Namingactivity();

    static constexpr int kNonMetals = 8;
    static const std::array<const char*, kNonMetals>& nonMetalList();
    static const std::array<const char*, kNonMetals>& endingList();

protected:
    void drawRows() override;
};

} // namespace quillon
