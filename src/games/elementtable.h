// The element table shared by the periodic table and the element dial: the symbol, name and
// stored atomic-mass text of the elements 1 to 111, with the periodic table's grid (which
// cells sit in which row and from which column), its lowered f-block rows and its non-metal
// cells and the staircase line between metals and non-metals. Read once from ":/content/tables/elements.json"; every key and value is checked,
// and a fault throws ContentError naming the file, the line and the field.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace quillon {

struct ElementEntry {
    QString symbol;
    QString name;
    QString mass; // as stored: "92.906 38(2)", "[98]"
};

// Cells first..last (cell i shows element i + 1) stand in `row`, from `firstColumn` on.
struct CellRun {
    int16_t first = 0;
    int16_t last = 0;
    int16_t row = 0;
    int16_t firstColumn = 0;
};

// The periodic table's question prompts: which elements answer each.
struct FamilyQuestion {
    QString prompt;
    std::vector<int16_t> elements; // atomic numbers
    QColor bodyColour;             // or the cells whose body has this colour, when valid
};

struct QuestionSets {
    QString periodPrompt;
    std::vector<std::pair<int16_t, int16_t>> periods; // atomic numbers, both ends included
    std::vector<FamilyQuestion> families;
    std::vector<std::vector<int16_t>> groups;
};

// A line of the staircase between metals and non-metals: along the left edge of a cell
// (shortened at its foot by `trim` twips) or along its bottom edge (starting `trim` in).
struct StairLine {
    int16_t cell = 0;
    bool leftEdge = false;
    int16_t trim = 0;
};

struct ElementTable {
    std::vector<ElementEntry> elements; // element Z at index Z - 1
    std::vector<CellRun> grid;          // every cell but hydrogen's
    std::vector<int16_t> loweredRows;   // rows set apart below the table
    int loweredBy = 0;                  // twips
    std::pair<int16_t, int16_t> hydrogenBetween; // hydrogen's cell stands halfway between these cells
    std::vector<std::pair<int16_t, int16_t>> nonMetals; // ranges of cells, both ends included
    std::vector<StairLine> staircase;
    QuestionSets questions;

    const ElementEntry& element(int z) const { return elements.at(static_cast<size_t>(z - 1)); }
};

const ElementTable& elementTable();
ElementTable parseElementTable(const QString& fileName, const QByteArray& json);

} // namespace quillon
