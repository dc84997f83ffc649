// The balancers' settings in window content: a mistake is refused with the file, the line and
// the field, never read as something else.
#include "exercises/quiz/balancingexamples.h"
#include "exercises/quiz/equationbalancerpage.h"
#include "platform/content.h"

#include <gtest/gtest.h>

using namespace quillon;

namespace {

// A one-question balancer (2H2 + O2 -> 2H2O) with one change spliced into its text.
QByteArray balancer(const QString& question, const QString& settings = QStringLiteral("\"max\": 4, \"boxAtOne\": \"empty\""))
{
    // The settings fill %1 and the question fills %2 in one pass, so a percent sign inside the
    // spliced text is not substituted again. The Shape1 and Label6 controls are here so that a
    // balls layout can name them as a set.
    return QStringLiteral(R"({"window": "Fixture", "controls": [
        {"kind": "shape", "name": "Shape1", "index": 0, "box": [0, 0, 375, 375]},
        {"kind": "label", "name": "Label6", "index": 0, "box": [0, 0, 315, 270]}],
      "balancer": {%1, "questions": [%2]}})")
        .arg(settings, question)
        .toUtf8();
}

const QString kWater = QStringLiteral(
    R"({"terms": ["H", "O", "H O", ""], "right": [2, 1, 2, 0], "formulaLefts": [2640, 5760, 8865, 11880],
        "arrow": [1680, 6720], "subscripts": [["2", 0, 480], [""], ["2", 1, 480], ["2", 2, 450], [""]]})");

// The error text, or "" when the content is accepted.
std::string refusal(const QByteArray& json, bool balls = false)
{
    try {
        const ql::WindowContent content = ql::parseWindowContent(QStringLiteral("Fixture.json"), json);
        // The balls key is passed only when a balls layout is expected. readBallSettings checks
        // that layout against the settings read just before it, so it has to run second.
        const BalancerSettings settings = readBalancerSettings(content, balls ? kBallsKey : nullptr);
        if (balls)
            readBallSettings(content, settings);
        // An empty string means accepted, which is what AcceptsAWellFormedEquation compares
        // against.
        return {};
    } catch (const ql::ContentError& e) {
        return e.what();
    }
}

} // namespace

TEST(BalancerContent, AcceptsAWellFormedEquation)
{
    EXPECT_EQ(refusal(balancer(kWater)), "");
    // The content is parsed a second time so the values read can be inspected, not just the
    // absence of an error.
    const ql::WindowContent content = ql::parseWindowContent(QStringLiteral("Fixture.json"), balancer(kWater));
    const BalancerSettings s = readBalancerSettings(content);
    ASSERT_EQ(s.questions.size(), 1u);
    // subscripts[1] is the lone [""], so it belongs to no term.
    EXPECT_EQ(s.questions[0].subscripts[1].term, -1) << "[caption] alone keeps its Left";
    // subscripts[3] is ["2", 2, 450]; its third value is read as the offset.
    EXPECT_EQ(s.questions[0].subscripts[3].offset, 450);
}

TEST(BalancerContent, RefusesMistakesNamingTheField)
{
    struct Case {
        QString from, to;
        const char* field;
    };
    // Each case changes one value. right[1] is raised to 5, above the max of 4; a present term is
    // given 0; the empty fourth term is given 1; an entry is dropped; a number is quoted; the
    // arrow is shortened; a subscript names term 4 of four or loses its offset; terms is renamed;
    // a Left is made negative.
    const Case cases[] = {
        {"\"right\": [2, 1, 2, 0]", "\"right\": [2, 5, 2, 0]", "balancer.questions[0].right[1]"},
        {"\"right\": [2, 1, 2, 0]", "\"right\": [2, 0, 2, 0]", "balancer.questions[0].right[1]"},
        {"\"right\": [2, 1, 2, 0]", "\"right\": [2, 1, 2, 1]", "balancer.questions[0].right[3]"},
        {"\"right\": [2, 1, 2, 0]", "\"right\": [2, 1, 2]", "balancer.questions[0].right"},
        {"\"right\": [2, 1, 2, 0]", "\"right\": [2, \"1\", 2, 0]", "balancer.questions[0].right[1]"},
        {"\"arrow\": [1680, 6720]", "\"arrow\": [1680]", "balancer.questions[0].arrow"},
        {"[\"2\", 1, 480]", "[\"2\", 4, 480]", "balancer.questions[0].subscripts[2][1]"},
        {"[\"2\", 1, 480]", "[\"2\", 1]", "balancer.questions[0].subscripts[2]"},
        {"\"terms\"", "\"formulas\"", "balancer.questions[0].formulas"},
        {"\"formulaLefts\": [2640,", "\"formulaLefts\": [-2640,", "balancer.questions[0].formulaLefts[0]"},
    };
    for (const Case& c : cases) {
        QString q = kWater;
        // If the text were not found, the replace would change nothing and the case would quietly
        // test the untouched, valid equation.
        ASSERT_TRUE(q.contains(c.from)) << c.from.toStdString();
        q.replace(c.from, c.to);
        const QByteArray json = balancer(q);
        const std::string why = refusal(json);
        // The file, the line of the mistake and the field come first.
        const qsizetype line = json.left(json.indexOf(c.to.toUtf8())).count('\n') + 1;
        // rfind with position 0 finds a match only at the very start, so the file, line and field
        // must begin the message.
        EXPECT_EQ(why.rfind("Fixture.json:" + std::to_string(line) + ": " + c.field, 0), 0u) << c.to.toStdString() << ": " << why;
    }
    // Mistakes in the settings part are checked only for the key's name in the message, not for
    // its line.
    EXPECT_NE(refusal(balancer(kWater, QStringLiteral("\"max\": 4, \"boxAtOne\": \"gone\""))).find("boxAtOne"), std::string::npos);
    EXPECT_NE(refusal(balancer(kWater, QStringLiteral("\"max\": 10, \"boxAtOne\": \"empty\""))).find("max"), std::string::npos);
    EXPECT_NE(refusal(balancer(kWater, QStringLiteral("\"boxAtOne\": \"empty\""))).find("max: is missing"), std::string::npos);
    EXPECT_NE(refusal(balancer(kWater, QStringLiteral("\"max\": 4, \"boxAtOne\": \"empty\", \"maxx\": 3"))).find("maxx: unknown key"),
              std::string::npos);
    // Content with no balancer object at all.
    EXPECT_NE(refusal(R"({"window": "Fixture", "controls": []})").find("balancer: is missing"), std::string::npos);
}

// A ball layout whose molecules the highest coefficient would take past the last ball.
TEST(BalancerContent, RefusesBallsPastTheLastElement)
{
    const QString settings = QStringLiteral(
        R"("max": 4, "boxAtOne": "empty", "balls": {"elements": 8, "sets": [["Shape1", "Label6"]], "rows": [1560, 480], "letterOffset": [30, 60]})");
    auto withBalls = [&](const QString& molecules) {
        QString q = kWater;
        q.replace(QStringLiteral("\"subscripts\""),
                  QStringLiteral(R"json("balls": {"looks": [["QB(15)", "H"]], "columns": [["Shape1", 0, 2760], ["Shape1", 4, 3240]], "molecules": %1}, "subscripts")json")
                      .arg(molecules));
        return refusal(balancer(q, settings), true);
    };
    // With step 2 and starts 0 and 1, the fourth H2 molecule takes balls 6 and 7, the last two of
    // eight, so this layout is accepted.
    EXPECT_EQ(withBalls(QStringLiteral(R"([[["Shape1", 2, 0], ["Shape1", 2, 1]], [["Shape1", 1, 4]], [["Shape1", 1, 3]], []])")), "");
    // H2 as balls 2j and 2j+1 of eight: a fourth molecule would need ball 8 (the ninth).
    EXPECT_NE(withBalls(QStringLiteral(R"([[["Shape1", 2, 1], ["Shape1", 2, 2]], [["Shape1", 1, 4]], [["Shape1", 1, 3]], []])"))
                  .find("balancer.questions[0].balls.molecules[0][1]: molecule 4 would need element 8 of 8"),
              std::string::npos);
    // A molecule may only use a set listed under "sets".
    EXPECT_NE(withBalls(QStringLiteral(R"([[["Shape9", 2, 0]], [["Shape1", 1, 4]], [["Shape1", 1, 3]], []])")).find("Shape9 is not one of the ball sets"),
              std::string::npos);
    // The empty fourth term is given balls.
    EXPECT_NE(withBalls(QStringLiteral(R"([[["Shape1", 2, 0]], [["Shape1", 1, 4]], [["Shape1", 1, 3]], [["Shape1", 1, 5]]])"))
                  .find("molecules[3]: a present term has balls, an empty one none"),
              std::string::npos);
}
