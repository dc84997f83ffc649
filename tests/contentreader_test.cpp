// The strict reader every table of window content is read with: a slip is refused with the
// file, the line where it is written and the path of the field, never read as a default.
#include "platform/content.h"
#include "platform/contentreader.h"

#include <gtest/gtest.h>

namespace {

// A window whose "pairs" object holds one of each kind of value.
const char* const kFixture = R"j({"window": "Fixture",
  "pairs": {
    "title": "Cards",
    "count": 12,
    "shown": true,
    "colour": "RGB(0,0,255)",
    "rows": [
      {"left": 120, "words": ["H", "He"]},
      {"left": 240, "words": ["Li", "Be"]}
    ]
  }})j";

// Holds what read() takes from the fixture: lefts keeps each row's "left" in row order, and words
// joins the words of every row into one list, so two rows of two words give four.
struct Read {
    QString title;
    int count = 0;
    bool shown = false;
    QColor colour;
    std::vector<ql::Twips> lefts;
    QStringList words;
};

// Reads the fixture's object as a table of a page would.
Read read(const QByteArray& json)
{
    // The file name is passed in so that every refusal can start with "Fixture.json:<line>:"; a
    // syntax error is refused here, before any field is read.
    const ql::WindowContent content = ql::parseWindowContent(QStringLiteral("Fixture.json"), json);
    // "pairs" starts the path of every field named in a refusal, as in "pairs.count".
    const ql::ContentReader r(content, QStringLiteral("pairs"));
    const QJsonObject& o = content.pairs;
    // Unknown keys are checked first, so a key written "shwn" is refused as unknown rather than
    // later as a "shown" that is not true or false.
    r.onlyKeys(o, {}, {"title", "count", "shown", "colour", "rows"});
    Read out;
    out.title = r.text(r.required(o, {}, "title"), QStringLiteral("title"));
    // The range is inclusive: the text "12", 12.5 and 25 all get the same "whole number from 1 to
    // 24" refusal.
    out.count = r.whole(o.value(QLatin1String("count")), QStringLiteral("count"), 1, 24);
    out.shown = r.flag(o.value(QLatin1String("shown")), QStringLiteral("shown"));
    out.colour = r.colour(o.value(QLatin1String("colour")), QStringLiteral("colour"));
    const QJsonArray rows = r.arrayAt(o, {}, "rows");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString at = QStringLiteral("rows[%1]").arg(i);
        const QJsonObject row = r.object(rows[i], at);
        r.onlyKeys(row, at, {"left", "words"});
        // Twips must lie from 0 to 15360, so a left of 16000 is refused.
        out.lefts.push_back(r.twips(r.required(row, at, "left"), at + QStringLiteral(".left")));
        // The count demands exactly two entries, so ["Li"] is refused as "a list of 2, not 1".
        const QJsonArray words = r.arrayAt(row, at, "words", 2);
        // Each word must be a string that is not empty; the path gains its index, as in
        // "pairs.rows[1].words[1]".
        for (qsizetype k = 0; k < words.size(); ++k)
            out.words << r.name(words[k], at + QStringLiteral(".words[%1]").arg(k));
    }
    return out;
}

} // namespace

// Checks one value of each kind read back from the unaltered fixture, with the lefts and words in
// row order.
TEST(ContentReader, ReadsEveryKindOfValue)
{
    const Read r = read(kFixture);
    EXPECT_EQ(r.title, QStringLiteral("Cards"));
    EXPECT_EQ(r.count, 12);
    EXPECT_TRUE(r.shown);
    EXPECT_EQ(r.colour, QColor(0, 0, 255));
    EXPECT_EQ(r.lefts, (std::vector<ql::Twips>{120, 240}));
    EXPECT_EQ(r.words, (QStringList{"H", "He", "Li", "Be"}));
}

TEST(ContentReader, RefusesASlipWithFileLineAndField)
{
    // Each case rewrites every occurrence of from in the fixture as to, and names the start of the
    // refusal it expects.
    const struct {
        const char* slip;
        const char* from;
        const char* to;
        const char* refusal; // how the message starts
    } cases[] = {
        {"an unknown key", R"("shown": true)", R"("shwn": true)", "Fixture.json:5: pairs.shwn: unknown key \"shwn\""},
        {"a missing key", "\"title\": \"Cards\",\n", "", "Fixture.json:2: pairs.title: is missing"},
        {"a number given as text", R"("count": 12)", R"("count": "12")", "Fixture.json:4: pairs.count: must be a whole number from 1 to 24"},
        {"a number that is not whole", R"("count": 12)", R"("count": 12.5)", "Fixture.json:4: pairs.count: must be a whole number from 1 to 24"},
        {"a number out of range", R"("count": 12)", R"("count": 25)", "Fixture.json:4: pairs.count: must be a whole number from 1 to 24"},
        {"true or false given as text", R"("shown": true)", R"("shown": "false")", "Fixture.json:5: pairs.shown: must be true or false"},
        {"a colour that is no colour", R"j("RGB(0,0,255)")j", R"("bleu")", "Fixture.json:6: pairs.colour: "},
        {"a row that is no object", R"({"left": 120, "words": ["H", "He"]})", "120", "Fixture.json:8: pairs.rows[0]: must be an object"},
        {"an unknown key in a row", R"({"left": 240,)", R"({"lft": 240,)", "Fixture.json:9: pairs.rows[1].lft: unknown key \"lft\""},
        {"a key missing from a row", R"("left": 240, )", "", "Fixture.json:9: pairs.rows[1].left: is missing"},
        {"a position off the window", R"("left": 240)", R"("left": 16000)", "Fixture.json:9: pairs.rows[1].left: must be a whole number from 0 to 15360"},
        {"a list one short", R"(["Li", "Be"])", R"(["Li"])", "Fixture.json:9: pairs.rows[1].words: must be a list of 2, not 1"},
        {"an empty text", R"("Be")", R"("")", "Fixture.json:9: pairs.rows[1].words[1]: must be a text that is not empty"},
        {"a text given as a number", R"("Be")", "4", "Fixture.json:9: pairs.rows[1].words[1]: must be a string"},
        {"a syntax error", R"("count": 12,)", R"("count": 12)", "Fixture.json:5: not a JSON object"},
    };
    for (const auto& c : cases) {
        QByteArray json(kFixture);
        // Stops at once if the fixture no longer holds the text the case edits, so a case is never
        // run against unchanged input.
        ASSERT_TRUE(json.contains(c.from)) << c.slip;
        json.replace(c.from, c.to);
        try {
            read(json);
            // Reached only when read() threw nothing for the edited fixture.
            ADD_FAILURE() << c.slip << " was accepted";
        } catch (const ql::ContentError& e) {
            // rfind at position 0 checks only the start of the message, so the colour case fixes
            // just the file, line and field.
            EXPECT_EQ(std::string(e.what()).rfind(c.refusal, 0), 0u) << c.slip << ": " << e.what();
        }
    }
}
