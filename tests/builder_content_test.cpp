// The "builder" object of a window's content: what it may say, and every fault refused with
// the file and the field.
#include "builders/builderpage.h"
#include "platform/content.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

using namespace quillon;

namespace {

// The smallest window the builder reader accepts: the board is Shape3, the bank is Shape1(0),
// Image1 is the one piece array, and a grid holds 9 slots. Option1 has exactly two members, so
// "draw": 2 fits, and any count past that is refused naming Option1(2).
QJsonObject tinyWindow()
{
    const char* json = R"json({
      "window": "Tiny",
      "builder": {
        "board": "Shape3", "bank": "Shape1(0)",
        "pieces": [{"array": "Image1", "last": 4, "kind": 1, "pile": [100, 200]}],
        "slotSize": 480, "slots": {"grid": {"left": 1000, "top": 2000, "step": 480, "columns": 3, "count": 9}},
        "hides": ["Label7(1)"], "draw": 2, "instruction": "Make "
      },
      "controls": [
        {"kind": "option", "name": "Option1", "index": 0, "box": [0, 0, 900, 300], "caption": "one"},
        {"kind": "option", "name": "Option1", "index": 1, "box": [0, 400, 900, 300], "caption": "two"},
        {"kind": "label", "name": "Label7", "index": 0, "box": [0, 800, 900, 300]},
        {"kind": "label", "name": "Label7", "index": 1, "box": [0, 1200, 900, 300]},
        {"kind": "image", "name": "Image1", "index": 0, "box": [0, 1600, 480, 480]},
        {"kind": "shape", "name": "Shape1", "index": 0, "box": [0, 2000, 900, 900]},
        {"kind": "shape", "name": "Shape3", "box": [1000, 2000, 1440, 1440]}
      ]
    })json";
    // On a syntax error fromJson gives a null document, whose object() is empty, so a typo in the
    // literal shows up later as a refused window, not here.
    return QJsonDocument::fromJson(json).object();
}

BuilderLayout read(const QJsonObject& window)
{
    // The object is written out again before parsing, so the line numbers in any refusal count
    // lines of this indented output, not of the literal above; the refused cases therefore only
    // demand some positive line.
    const ql::WindowContent content = ql::parseWindowContent(QStringLiteral("Tiny.json"), QJsonDocument(window).toJson());
    return readBuilderLayout(content);
}

// Applies `change` to the builder object of the tiny window.
QJsonObject withBuilder(const std::function<void(QJsonObject&)>& change)
{
    // QJsonObject values come back as copies, so the builder is changed on a copy and must be
    // inserted again; without the insert the change is lost.
    QJsonObject w = tinyWindow();
    QJsonObject b = w.value(QLatin1String("builder")).toObject();
    change(b);
    w.insert(QLatin1String("builder"), b);
    return w;
}

// Applies `change` to the first piece of a builder object.
void changeFirstPiece(QJsonObject& builder, const std::function<void(QJsonObject&)>& change)
{
    // The same copy-and-reinsert holds at both levels: the piece into the array, then the array
    // into the builder.
    QJsonArray pieces = builder.value(QLatin1String("pieces")).toArray();
    QJsonObject first = pieces[0].toObject();
    change(first);
    pieces[0] = first;
    builder.insert(QLatin1String("pieces"), pieces);
}

// One faulty builder: `what` labels the failure, `change` makes the fault, and `field` must appear
// somewhere in the refusal.
struct Refused {
    const char* what;
    std::function<void(QJsonObject&)> change;
    const char* field; // the message names the file and this field
};

class BuilderContentRefused : public ::testing::TestWithParam<Refused> {};

} // namespace

TEST(BuilderContent, ReadsTheLayoutAndLaysAGridOutRowByRow)
{
    const BuilderLayout l = read(tinyWindow());
    EXPECT_EQ(l.board.name, QStringLiteral("Shape3"));
    EXPECT_EQ(l.bank.index, 0);
    ASSERT_EQ(l.pieces.size(), 1u);
    EXPECT_EQ(l.pieces[0].last, 4);
    EXPECT_EQ(l.pieces[0].pileLeft, 100);
    // One corner per slot, from the grid's count of 9.
    ASSERT_EQ(l.corners.size(), 9u);
    // Place 7: column 1, row 2.
    EXPECT_EQ(l.corners[7].left, 1480);
    EXPECT_EQ(l.corners[7].top, 2960);
    EXPECT_EQ(l.draw, 2);
    EXPECT_EQ(l.instructionEnd, QStringLiteral("."));
}

TEST_P(BuilderContentRefused, NamesTheField)
{
    const Refused& r = GetParam();
    // A read that returns is itself the failure. Any exception other than ContentError escapes the
    // catch and fails the test through gtest.
    try {
        read(withBuilder(r.change));
        ADD_FAILURE() << r.what << ": accepted";
    } catch (const ql::ContentError& e) {
        const std::string message = e.what();
        // The file, the line of the fault and the field within the builder object come first.
        EXPECT_TRUE(QString::fromStdString(message).contains(QRegularExpression(QStringLiteral(R"(^Tiny\.json:[1-9][0-9]*: builder\.)"))))
            << message;
        EXPECT_NE(message.find(r.field), std::string::npos) << r.what << ": " << message;
    }
}

// Test names are built from the index, since each `what` holds spaces.
INSTANTIATE_TEST_SUITE_P(
    Faults, BuilderContentRefused,
    ::testing::Values(
        Refused{"a misspelt key", [](QJsonObject& b) { b.insert("slot", 1); }, "slot: unknown key"},
        Refused{"a board that is not a control", [](QJsonObject& b) { b.insert("board", "Shape9"); }, "board: Shape9 is not a control"},
        Refused{"a board name that is not a name", [](QJsonObject& b) { b.insert("board", "Shape(3"); }, "board"},
        Refused{"no pieces", [](QJsonObject& b) { b.insert("pieces", QJsonArray()); }, "pieces"},
        Refused{"a piece with kind and kinds",
                [](QJsonObject& b) { changeFirstPiece(b, [](QJsonObject& o) { o.insert("kinds", QJsonArray{1, 1, 1, 1, 1}); }); },
                "pieces[0]: give either"},
        Refused{"kinds for too few pieces",
                [](QJsonObject& b) { changeFirstPiece(b, [](QJsonObject& o) { o.remove("kind"); o.insert("kinds", QJsonArray{1, 2}); }); },
                "pieces[0].kinds"},
        Refused{"a piece array that is not in the window",
                [](QJsonObject& b) { changeFirstPiece(b, [](QJsonObject& o) { o.insert("array", "Image2"); }); },
                "pieces[0].array: Image2(0)"},
        Refused{"a pile as text",
                [](QJsonObject& b) { changeFirstPiece(b, [](QJsonObject& o) { o.insert("pile", "100, 200"); }); },
                "pieces[0].pile"},
        Refused{"a slot size as text", [](QJsonObject& b) { b.insert("slotSize", "480"); }, "slotSize"},
        Refused{"slots as text", [](QJsonObject& b) { b.insert("slots", "grid"); }, "slots"},
        Refused{"an empty grid",
                [](QJsonObject& b) {
                    // The grid is otherwise complete, so only the zero count can be refused.
                    b.insert("slots", QJsonObject{{"grid", QJsonObject{{"left", 0}, {"top", 0}, {"step", 480}, {"columns", 3}, {"count", 0}}}});
                },
                "slots.grid.count"},
        Refused{"a grid without its step",
                [](QJsonObject& b) {
                    b.insert("slots", QJsonObject{{"grid", QJsonObject{{"left", 0}, {"top", 0}, {"columns", 3}, {"count", 9}}}});
                },
                "slots.grid.step"},
        Refused{"slots like the window itself",
                [](QJsonObject& b) { b.insert("slots", QJsonObject{{"like", "Tiny"}, {"offset", QJsonArray{0, 0}}}); },
                "slots.like"},
        Refused{"a hidden label that is not there", [](QJsonObject& b) { b.insert("hides", QJsonArray{"Label7(9)"}); }, "hides: Label7(9)"},
        Refused{"a draw among more options than there are", [](QJsonObject& b) { b.insert("draw", 3); }, "draw: Option1(2)"},
        Refused{"a draw from an option past the last", [](QJsonObject& b) { b.insert("drawFirst", 2); }, "draw"},
        Refused{"a start timer that is not there", [](QJsonObject& b) { b.insert("drawTimer", "Timer1"); }, "drawTimer"},
        Refused{"no instruction", [](QJsonObject& b) { b.remove("instruction"); }, "instruction: is missing"},
        Refused{"targets for fewer options than there are", [](QJsonObject& b) { b.insert("targets", QJsonArray{QJsonObject{}}); }, "targets"},
        Refused{"targets for more options than there are",
                [](QJsonObject& b) { b.insert("targets", QJsonArray{QJsonObject{}, QJsonObject{}, QJsonObject{}}); }, "targets: Option1(2)"}),
    [](const auto& info) { return std::string("case") + std::to_string(info.index); });

TEST(BuilderContent, TheIonBoardIsTheAtomBoardMovedByItsOffset)
{
    // These are read by window name from the course's own content, not built here.
    const BuilderLayout atom = readBuilderLayout(QStringLiteral("Atommaker"));
    const BuilderLayout ion = readBuilderLayout(QStringLiteral("ionmaker"));
    ASSERT_EQ(ion.corners.size(), 33u);
    // Slot 0 on the ion's nucleus disc (Left 7920, Top 6000) and slot 32, from the ion board's own table.
    EXPECT_EQ(ion.corners[0].left, 7920);
    EXPECT_EQ(ion.corners[0].top, 6000);
    EXPECT_EQ(ion.corners[32].left, 10320);
    EXPECT_EQ(ion.corners[32].top, 8160);
    // Slot 32 on the ion board lies 360 twips right and 720 down of the atom board's, that is,
    // 10320 − 9960 and 8160 − 7440.
    EXPECT_EQ(atom.corners[32].left, 9960);
    EXPECT_EQ(atom.corners[32].top, 7440);
}
