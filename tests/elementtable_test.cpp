// The element table file is read strictly: a slip in it is refused with the file, the line
// and the field, never turned into a wrong cell on the page.
#include "games/elementtable.h"
#include "platform/basics.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace quillon;

namespace {

// Reads the bundled copy from the Qt resource; a failed open is only recorded as a failure, so the
// function still returns whatever readAll yields.
QByteArray shippedTable()
{
    QFile f(QStringLiteral(":/content/tables/elements.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

TEST(ElementTableFile, SlipsAreRefusedWithTheirField)
{
    // Each case makes one textual edit: from must occur in the shipped text, to replaces it, and
    // reported is a piece that must appear somewhere in the error message.
    const struct {
        const char* slip;
        const char* from;
        const char* to;
        const char* reported;
    } cases[] = {
        {"elements out of order", R"j("number": 41,)j", R"j("number": 42,)j", "elements[40].number"},
        {"an empty mass", R"j("mass": "[98]")j", R"j("mass": "")j", "elements[42].mass"},
        {"a misspelt key", R"j("symbol": "Fe")j", R"j("symbl": "Fe")j", "elements[25].symbl: unknown key \"symbl\""},
        {"a mass given as a number", R"j("mass": "207.2(1)")j", R"j("mass": 207.2)j", "elements[81].mass"},
        {"a run past the last column", R"j("cells": [57, 70], "row": 7, "firstColumn": 4)j",
         R"j("cells": [57, 70], "row": 7, "firstColumn": 5)j", "grid[11].firstColumn"},
        {"a cell placed twice", R"j("cells": [10, 11])j", R"j("cells": [9, 11])j", "grid[3].cells: cell 9 is placed twice"},
        {"a cell left out", R"j("cells": [103, 110])j", R"j("cells": [103, 109])j", "places 109 of the cells"},
        {"a non-metal past the last cell", "[84, 85]", "[84, 200]", "nonMetals[5]"},
        {"an unknown top-level key", R"j("loweredBy": 240,)j", R"j("loweredBy": 240, "lowerBy": 240,)j", "unknown key \"lowerBy\""},
        {"a staircase edge that no cell has", R"j("edge": "left")j", R"j("edge": "right")j", "staircase[1].edge"},
        {"a broken colour", R"j("bodyColour": "RGB(255,153,204)")j", R"j("bodyColour": "pink")j", "families[3].bodyColour"},
        {"a syntax error", R"j("loweredRows": [7, 8],)j", R"j("loweredRows": [7, 8)j", "tables/elements.json:"},
    };
    // The unedited file has to parse, so every refusal below comes from its case's edit and not
    // from the shipped content.
    const QByteArray good = shippedTable();
    ASSERT_NO_THROW(parseElementTable(QStringLiteral("tables/elements.json"), good));
    for (const auto& c : cases) {
        QByteArray bad = good;
        // replace changes every occurrence of from; this check only proves there is at least one.
        ASSERT_TRUE(bad.contains(c.from)) << c.slip;
        bad.replace(c.from, c.to);
        try {
            parseElementTable(QStringLiteral("tables/elements.json"), bad);
            ADD_FAILURE() << c.slip << " was accepted";
        } catch (const ql::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reported), std::string::npos) << c.slip << ": " << e.what();
            // The file and the line of the slip come first, where the line is the slip's own.
            const std::string where = "tables/elements.json:" + std::to_string(bad.left(bad.indexOf(c.to)).count('\n') + 1) + ":";
            // For a cell left out and a syntax error the reported line need not be the edit's own,
            // so only the file name is required at the front.
            if (std::string(c.slip) != "a cell left out" && std::string(c.slip) != "a syntax error")
                EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << c.slip << ": " << e.what();
            else
                EXPECT_EQ(std::string(e.what()).rfind("tables/elements.json:", 0), 0u) << c.slip << ": " << e.what();
        }
    }
}
