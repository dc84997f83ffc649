// A mistake in a window's content is refused when it is read, naming the file, the line and
// the field, instead of falling back to a default.
#include "platform/basics.h"
#include "platform/color.h"
#include "platform/content.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>

namespace {

// A small window whose fourth line holds the control under test.
QByteArray windowWith(const QByteArray& control, const QByteArray& windowKeys = "\"caption\": \"W\"")
{
    return "{\n  \"window\": \"W\", " + windowKeys + ",\n  \"controls\": [\n    " + control +
           ",\n    {\"kind\": \"label\", \"name\": \"Label1\", \"box\": [0, 0, 10, 10]}\n  ]\n}\n";
}

QString refusal(const QByteArray& json)
{
    try {
        ql::parseWindowContent(QStringLiteral("W.json"), json);
    } catch (const ql::ContentError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// A faulty window and where its refusal must point.
struct Refusal {
    const char* what;
    QByteArray json;
    const char* prefix; // file and line
    const char* field;
};

void expectRefused(const std::vector<Refusal>& cases)
{
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        const QString error = refusal(c.json);
        EXPECT_TRUE(error.startsWith(QLatin1String(c.prefix))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.field))) << error.toStdString();
    }
}

} // namespace

TEST(StrictContent, EveryValueIsCheckedWithFileLineAndField)
{
    const QByteArray label = R"({"kind": "label", "name": "Label7", "index": 2, "box": [0, 0, 100, 100], )";
    const std::vector<Refusal> cases = {
        {"a colour that is no colour", windowWith(label + R"("foreColor": "bleu"})"), "W.json:4:", "Label7(2).foreColor"},
        {"a box of strings", windowWith(R"({"kind": "label", "name": "Label7", "index": 2, "box": ["0", "0", "100", "100"]})"), "W.json:4:", "Label7(2).box"},
        {"a box of three", windowWith(R"({"kind": "label", "name": "Label7", "index": 2, "box": [0, 0, 100]})"), "W.json:4:", "Label7(2).box"},
        {"visible as a string", windowWith(label + R"("visible": "false"})"), "W.json:4:", "Label7(2).visible"},
        {"an index past 16 bits", windowWith(R"({"kind": "label", "name": "Label7", "index": 70000, "box": [0, 0, 1, 1]})"), "W.json:", "Label7.index"},
        {"an unknown key", windowWith(label + R"("colour": 1})"), "W.json:4:", "colour"},
        {"a key of another kind", windowWith(label + R"("interval": 10})"), "W.json:4:", "interval"},
        {"a font size as text", windowWith(label + R"("font": {"name": "Arial", "size": "12"}})"), "W.json:4:", "Label7(2).font"},
        {"a misspelt font key", windowWith(label + R"("font": {"name": "Arial", "bould": true}})"), "W.json:4:", "bould"},
        {"a line width out of range", windowWith(R"({"kind": "line", "name": "Line1", "line": [0, 0, 1, 1], "borderWidth": 9})"), "W.json:4:", "Line1.borderWidth"},
        {"an alignment not known", windowWith(label + R"("alignment": "middle"})"), "W.json:4:", "Label7(2).alignment"},
        {"a timer interval as text", windowWith(R"({"kind": "timer", "name": "Timer1", "interval": "50"})"), "W.json:4:", "Timer1.interval"},
        {"a check box value of 2", windowWith(R"({"kind": "checkbox", "name": "Check1", "box": [0, 0, 1, 1], "value": 2})"), "W.json:4:", "Check1.value"},
        {"a window caption as a number", windowWith(label + "\"caption\": \"x\"}", "\"caption\": 3"), "W.json:2:", "caption"},
        {"a window colour that is no colour", windowWith(label + "\"caption\": \"x\"}", "\"backColor\": \"bleu\""), "W.json:2:", "backColor"},
        {"a page that is not an object", windowWith(label + "\"caption\": \"x\"}", "\"page\": []"), "W.json:2:", "page"},
        {"a syntax error", windowWith(label + "\"caption\" \"x\"}"), "W.json:4:", "not a JSON object"},
    };
    expectRefused(cases);
    // The fixture itself is sound.
    EXPECT_EQ(refusal(windowWith(label + "\"caption\": \"x\", \"foreColor\": \"RGB(0,0,255)\", \"visible\": false}")), QString());
}

// The word lists a page deals from: each list a list of texts, and the page takes only the
// lists it knows, each of a length it can deal from.
TEST(StrictContent, DealListsAreCheckedWithFileLineAndList)
{
    const QByteArray label = R"({"kind": "label", "name": "Label7", "box": [0, 0, 100, 100]})";
    const auto deal = [&](const QByteArray& lists) { return windowWith(label, "\"deal\": {\n  \"symbols\": [\"H\", \"He\"],\n  " + lists + "}"); };
    const auto symbolsAndNames = [](const ql::WindowContent& w) {
        ql::onlyDealLists(w, {QStringLiteral("symbols"), QStringLiteral("names")});
        ql::dealList(w, QStringLiteral("symbols"), 2, 24);
        ql::dealList(w, QStringLiteral("names"), 2, 2);
    };
    struct Case {
        const char* what;
        QByteArray json;
        const char* prefix;
        const char* field;
    };
    const std::vector<Case> cases = {
        {"a deal that is not an object", windowWith(label, "\"deal\": [\"H\"]"), "W.json:2:", "deal"},
        {"a list that is one text", deal(R"("names": "hydrogen")"), "W.json:4:", "deal.names"},
        {"an empty text", deal(R"("names": ["hydrogen", ""])"), "W.json:4:", "deal.names[1]"},
        {"a number among the texts", deal(R"("names": [1, "helium"])"), "W.json:4:", "deal.names[0]"},
        {"a list too short for the page", deal(R"("names": ["hydrogen"])"), "W.json:4:", "deal.names"},
        {"a list too long for the page", deal(R"("names": ["hydrogen", "helium", "lithium"])"), "W.json:4:", "deal.names"},
        {"a misspelt list", deal(R"("nmaes": ["hydrogen", "helium"])"), "W.json:4:", "deal.nmaes"},
        {"a list missing", windowWith(label, "\n  \"deal\": {\"symbols\": [\"H\", \"He\"]}"), "W.json:3:", "deal.names: is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        try {
            symbolsAndNames(ql::parseWindowContent(QStringLiteral("W.json"), c.json));
        } catch (const ql::ContentError& e) {
            error = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(error.startsWith(QLatin1String(c.prefix))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.field))) << error.toStdString();
    }
    // The fixture itself is sound.
    const ql::WindowContent sound = ql::parseWindowContent(QStringLiteral("W.json"), deal(R"("names": ["hydrogen", "helium"])"));
    EXPECT_NO_THROW(symbolsAndNames(sound));
    EXPECT_EQ(ql::dealList(sound, QStringLiteral("names"), 2, 2), QStringList({QStringLiteral("hydrogen"), QStringLiteral("helium")}));
}

// A window's style may start from a shared style and override some of its keys; the control's
// own keys override both.
TEST(StrictContent, AStyleStartsFromASharedStyle)
{
    const QByteArray styles = R"("styles": {"bigCard": {"style": "dragCard", "font": {"name": "Arial", "size": 24, "bold": true}},
                                             "loop": {"style": "loop"}})";
    const ql::WindowContent w = ql::parseWindowContent(
        QStringLiteral("W.json"),
        windowWith(R"({"style": "bigCard", "name": "Label2", "index": 0, "box": [0, 0, 100, 100], "alignment": "left"})", styles));
    const QJsonObject card = w.find(QStringLiteral("Label2(0)"))->props;
    // From the shared card: opaque, black, bordered, yellow text.
    EXPECT_EQ(card.value(QLatin1String("backStyle")).toInt(), 1);
    EXPECT_EQ(ql::parseColor(card.value(QLatin1String("backColor")).toString()), QColor(0, 0, 0));
    EXPECT_EQ(ql::parseColor(card.value(QLatin1String("foreColor")).toString()), QColor(255, 255, 0));
    EXPECT_EQ(card.value(QLatin1String("border")).toInt(), 1);
    // The window's style's font, the control's alignment.
    EXPECT_EQ(card.value(QLatin1String("font")).toObject().value(QLatin1String("size")).toDouble(), 24);
    EXPECT_EQ(card.value(QLatin1String("alignment")).toString(), QStringLiteral("left"));

    // A window style's base is a shared style: one naming itself, or an unknown one, is refused.
    for (const char* style : {"loop", "nosuch"}) {
        SCOPED_TRACE(style);
        const QString error = refusal(windowWith(QByteArray(R"({"style": ")") + style + R"(", "name": "Label2", "box": [0, 0, 1, 1]})", styles));
        EXPECT_TRUE(error.contains(QLatin1String("style"))) << error.toStdString();
        EXPECT_TRUE(error.startsWith(QLatin1String("W.json"))) << error.toStdString();
    }
}

// What the reader does not understand is refused, whatever the reader would otherwise have made
// of it: each fixture below was read without a word before.
TEST(StrictContent, WhatIsNotUnderstoodIsRefusedWithFileLineAndField)
{
    const QByteArray label = R"({"kind": "label", "name": "Label7", "index": 2, )";
    const auto navbar = [&](const QByteArray& keys) { return windowWith(R"({"use": "navbar-info", )" + keys + "}"); };
    const std::vector<Refusal> cases = {
        // A shared layout's "use" object.
        {"a misspelt change", navbar(R"("chnage": {})"), "W.json:4:", "controls[0].chnage"},
        {"a change that is not an object", navbar(R"("change": [])"), "W.json:4:", "controls[0].change"},
        {"a changed key of the wrong type", navbar(R"J("change": {"Label3(1)": {"visible": "no"}})J"), "W.json:4:", "controls[0].change.Label3(1).visible"},
        {"a changed key the control does not take", navbar(R"J("change": {"Label3(1)": {"interval": 5}})J"), "W.json:4:", "controls[0].change.Label3(1).interval"},
        {"a change of a control the layout lacks", navbar(R"("change": {"Label9": {"visible": false}})"), "W.json:4:", "controls[0].change.Label9"},
        {"without as one text", navbar(R"J("without": "Label3(4)")J"), "W.json:4:", "controls[0].without"},
        {"without naming a number", navbar(R"("without": [4])"), "W.json:4:", "controls[0].without[0]"},
        {"a layout named by number", windowWith(R"({"use": 3})"), "W.json:4:", "controls[0].use"},
        {"a layout that does not exist", windowWith(R"({"use": "navbar-nosuch"})"), "W.json:4:", "controls[0].use"},
        // A key given twice in one object: the parser keeps one and drops the other.
        {"a caption twice", windowWith(label + R"("box": [0, 0, 10, 10], "caption": "a", "caption": "b"})"), "W.json:4:", "controls[0].caption"},
        {"a font size twice", windowWith(label + R"("box": [0, 0, 10, 10], "font": {"size": 8, "size": 9}})"), "W.json:4:", "controls[0].font.size"},
        {"a window key twice", windowWith(label + R"("box": [0, 0, 10, 10]})", "\"caption\": \"W\", \"caption\": \"X\""), "W.json:2:", "caption"},
        {"a change twice", navbar(R"J("change": {"Label3(1)": {"visible": true}, "Label3(1)": {"visible": false}})J"), "W.json:4:", "controls[0].change.Label3(1)"},
        {"a caption twice, once escaped", windowWith(label + R"("box": [0, 0, 10, 10], "caption": "a", "\u0063aption": "b"})"), "W.json:4:", "controls[0].caption"},
        {"a change twice, once escaped", navbar(R"J("change": {"Label3(1)": {"visible": true}, "Label3\u00281)": {"visible": false}})J"), "W.json:4:", "controls[0].change.Label3(1)"},
        // Boxes and positions the window could never show, or that overflow when made pixels.
        {"a width of 1e12", windowWith(label + R"("box": [0, 0, 1e12, 10]})"), "W.json:4:", "Label7(2).box"},
        {"a Left of 1e12", windowWith(label + R"("box": [1e12, 0, 10, 10]})"), "W.json:4:", "Label7(2).box"},
        {"a Top of -1e12", windowWith(label + R"("box": [0, -1e12, 10, 10]})"), "W.json:4:", "Label7(2).box"},
        {"a negative width", windowWith(label + R"("box": [0, 0, -10, 10]})"), "W.json:4:", "Label7(2).box"},
        {"a negative height", windowWith(label + R"("box": [0, 0, 10, -1]})"), "W.json:4:", "Label7(2).box"},
        {"a line end past the pixels", windowWith(R"({"kind": "line", "name": "Line1", "line": [0, 0, 3e10, 10]})"), "W.json:4:", "Line1.line"},
        {"a window of negative size", windowWith(label + R"("box": [0, 0, 10, 10]})", "\"size\": [-15360, 11520]"), "W.json:2:", "size"},
        {"a window of 1e12 twips", windowWith(label + R"("box": [0, 0, 10, 10]})", "\"size\": [1e12, 11520]"), "W.json:2:", "size"},
    };
    expectRefused(cases);
    // The fixtures are sound otherwise: a layout with its changes, a box at the edges of its range.
    EXPECT_EQ(refusal(navbar(R"J("without": ["Label3(4)"], "change": {"Label3(1)": {"visible": true, "box": [0, 0, 10, 10]}})J")), QString());
    EXPECT_EQ(refusal(windowWith(label + R"("box": [-120, -90, 15375, 0], "caption": "x"})")), QString());
}

// A font is one of the faces the course draws, wherever a font is written. Any other name is
// refused with the file, the line, the field and the name, also one installed on this machine,
// so that a page opens, or is refused, on every machine alike.
TEST(StrictContent, AFontIsOneOfTheCoursesWhereverItIsWritten)
{
    const QByteArray label = R"({"kind": "label", "name": "Label7", "index": 2, "box": [0, 0, 10, 10])";
    const auto font = [](const QByteArray& name) { return R"("font": {"name": ")" + name + R"(", "size": 12})"; };
    // Each place a font is written, and where its refusal points.
    const struct {
        const char* what;
        std::function<QByteArray(const QByteArray&)> window;
        const char* prefix;
        const char* field;
    } places[] = {
        {"a control's font", [&](const QByteArray& n) { return windowWith(label + ", " + font(n) + "}"); }, "W.json:4:", "Label7(2).font"},
        {"the window's font", [&](const QByteArray& n) { return windowWith(label + "}", font(n)); }, "W.json:2:", "font"},
        {"a style's font, the style unused", [&](const QByteArray& n) { return windowWith(label + "}", R"("styles": {"big": {)" + font(n) + "}}"); },
         "W.json:2:", "styles.big.font"},
        {"a shared layout's changed font",
         [&](const QByteArray& n) { return windowWith(R"J({"use": "navbar-info", "change": {"Label3(1)": {)J" + font(n) + "}}}"); }, "W.json:4:",
         "controls[0].change.Label3(1).font"},
    };
    const char* courseFaces[] = {"Arial", "MS Sans Serif", "Times New Roman", "Courier New", "Tahoma", "Symbol"};
    // Installed here (the twins of Arial and Symbol's face, DejaVu Serif beside it), or nowhere.
    const char* otherNames[] = {"DejaVu Serif", "Liberation Sans", "DejaVu Sans", "Arail", ""};
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        for (const char* name : courseFaces)
            EXPECT_EQ(refusal(place.window(name)), QString()) << name;
        for (const char* name : otherNames) {
            const QString error = refusal(place.window(name));
            EXPECT_TRUE(error.startsWith(QLatin1String(place.prefix))) << name << ": " << error.toStdString();
            EXPECT_TRUE(error.contains(QLatin1String(place.field))) << name << ": " << error.toStdString();
            EXPECT_TRUE(error.contains(QStringLiteral("font \"%1\"").arg(QLatin1String(name)))) << name << ": " << error.toStdString();
        }
    }
}
