// Where the balancers put each equation: formulas, subscripts, arrow, boxes and buttons, "+"
// signs; that every equation balances as the pupil reads it; the atom balls of page 54.
#include "balancer_fixture.h"

#include "exercises/quiz/balancingexamples.h"
#include "platform/color.h"
#include "platform/content.h"

#include <algorithm>
#include <tuple>

using namespace quillon;
using namespace testing_quillon;

namespace {

// No layout places a subscript at -1, so this value can mark "compare with the Left it had before
// the press".
constexpr float kNotMoved = -1;

// The expected place of every control for one equation, in the window's units.
struct Layout {
    int q;
    // Left of each formula label.
    std::array<float, 4> formulas;
    // X of the arrow's shaft and of its two head strokes.
    float shaftX1, shaftX2, headX1, headX2;
    std::array<std::pair<const char*, float>, 5> subscripts; // caption, Left (kNotMoved: as before)
    // Left of each coefficient box, which its plus and minus buttons share.
    std::array<float, 4> boxes;
    // Left of the "+" sign between the reactants and of the one between the products.
    float reactantsPlus, productsPlus;
};

// One row per activity equation, in the order New Question shows them. Each box stands 720 left of
// its formula (2640 − 1920). Each "+" stands 480 left of the second box on its side (5040 − 480 =
// 4560). The head strokes run the last 240 of the shaft.
const Layout kActivity[] = {
    {0, {2640, 5760, 8865, 11880}, 6720, 7800, 7560, 7800,
     {{{"2", 3360}, {"3", 4020}, {"2", 9510}, {"3", 10140}, {"", kNotMoved}}}, {1920, 5040, 8145, 11160}, 4560, 10680},
    {1, {2640, 5760, 8865, 11880}, 6720, 7800, 7560, 7800,
     {{{"2", 3060}, {"4", 3780}, {"2", 6240}, {"2", 9840}, {"2", 12330}}}, {1920, 5040, 8145, 11160}, 4560, 10680},
    {2, {2640, 5760, 8865, 11880}, 6720, 7800, 7560, 7800,
     {{{"", 3060}, {"4", 3600}, {"2", 6240}, {"2", 9840}, {"2", 12330}}}, {1920, 5040, 8145, 11160}, 4560, 10680},
    {3, {2640, 5760, 8865, 11880}, 6720, 7800, 7560, 7800,
     {{{"", 3060}, {"", 3600}, {"2", 6240}, {"", 9840}, {"", 12330}}}, {1920, 5040, 8145, 11160}, 4560, 10680},
    {4, {2640, 5760, 8865, 11880}, 6720, 7800, 7560, 7800,
     {{{"2", 3120}, {"", 3600}, {"2", 6240}, {"2", 9315}, {"", 12330}}}, {1920, 5040, 8145, 11160}, 4560, 10680},
    {5, {2640, 5760, 8865, 11880}, 6840, 7920, 7680, 7920,
     {{{"", 3120}, {"", 3600}, {"2", 6420}, {"", 9315}, {"", 12330}}}, {1920, 5040, 8145, 11160}, 4560, 10680},
    {6, {2640, 5760, 8865, 12120}, 5760, 6840, 6600, 6840,
     {{{"", 3120}, {"3", 4320}, {"", 6420}, {"2", 10560}, {"2", 12570}}}, {1920, 5040, 8145, 11400}, 4560, 10920},
    {7, {2640, 5760, 8865, 12120}, 6720, 7800, 7560, 7800,
     {{{"3", 3360}, {"4", 3960}, {"2", 6240}, {"", 10560}, {"2", 12570}}}, {1920, 5040, 8145, 11400}, 4560, 10920},
    {8, {2520, 5400, 9105, 12360}, 7350, 8160, 7920, 8160,
     {{{"2", 2970}, {"4", 3990}, {"2", 9900}, {"4", 10920}, {"2", 12810}}}, {1800, 4680, 8385, 11640}, 4200, 11160},
};

// These rows match rows 4, 5 and 7 of kActivity, because the same three equations are laid out in
// the same places.
const Layout kExamples[] = {
    {0, {2640, 5760, 8865, 11880}, 6720, 7800, 7560, 7800,
     {{{"2", 3120}, {"", 3600}, {"2", 6240}, {"2", 9315}, {"", 12330}}}, {1920, 5040, 8145, 11160}, 4560, 10680},
    {1, {2640, 5760, 8865, 11880}, 6840, 7920, 7680, 7920,
     {{{"", 3120}, {"", 3600}, {"2", 6420}, {"", 9315}, {"", 12330}}}, {1920, 5040, 8145, 11160}, 4560, 10680},
    {2, {2640, 5760, 8865, 12120}, 6720, 7800, 7560, 7800,
     {{{"3", 3360}, {"4", 3960}, {"2", 6240}, {"", 10560}, {"2", 12570}}}, {1920, 5040, 8145, 11400}, 4560, 10920},
};

class Layouts : public BalancerTest {
protected:
    void expectLayout(int page, const Layout* layouts, int count)
    {
        EquationBalancerPage& p = open(page);
        const auto& eqs = equationsOf(page);
        // Twice round the cycle, so that every equation follows the one before it.
        for (int step = 0; step < 2 * count; ++step) {
            const int before = shownEquation(p, page);
            // Taken before the press, so that a kNotMoved entry can be checked against it
            // afterwards.
            const float subscript4Before = p.label(QStringLiteral("Label4"), 4).Left();
            // The row expected next is the one after the shown equation, wrapping from the last
            // row to 0. If no equation is shown, before is −1 and row 0 is expected.
            const Layout& l = layouts[(before + 1) % count];
            // The examples page already shows example 0 when it opens, so its first step checks
            // without pressing; the activity page presses New Question on every step.
            if (step > 0 || page == kActivityPage)
                newQuestion(p);
            else
                ASSERT_EQ(before, 0) << "the examples open on example 0";
            const int q = shownEquation(p, page);
            if (step == 0 && page == kExamplesPage) {
                ASSERT_EQ(q, 0);
            } else {
                ASSERT_EQ(q, l.q);
            }
            // The checks below use the shown equation's own row, so they stay correct even when
            // the order check above fails.
            const Layout& at = layouts[q];
            SCOPED_TRACE(eqs[q].reads);
            for (int k = 0; k < 4; ++k) {
                // A term is present exactly when its right coefficient is not zero; the empty
                // fourth term of 2H2 + O2 → 2H2O is absent.
                const bool present = eqs[q].right[k] != 0;
                EXPECT_EQ(p.label(QStringLiteral("Label2"), k).Left(), at.formulas[k]) << "formula " << k;
                EXPECT_EQ(p.label(QStringLiteral("Label2"), k).Top(), 4080);
                EXPECT_EQ(p.label(QStringLiteral("Label5"), k).Left(), at.boxes[k]) << "box " << k;
                // Plus is Command1(2k) and minus is Command1(2k+1); both sit at the box's Left.
                EXPECT_EQ(p.command(QStringLiteral("Command1"), 2 * k).Left(), at.boxes[k]);
                EXPECT_EQ(p.command(QStringLiteral("Command1"), 2 * k + 1).Left(), at.boxes[k]);
                // A fresh question shows an empty box and a plus button for each present term, and
                // no minus button anywhere.
                EXPECT_EQ(boxShown(p, k), present) << "box " << k;
                EXPECT_EQ(plusShown(p, k), present) << "plus " << k;
                EXPECT_FALSE(minusShown(p, k)) << "minus " << k;
                if (present)
                    EXPECT_EQ(box(p, k), QString());
            }
            // Five subscript labels, each at Top 4500, which is 420 below the formulas.
            for (int j = 0; j < 5; ++j) {
                const ql::Label& s = p.label(QStringLiteral("Label4"), j);
                EXPECT_EQ(s.Caption(), QString::fromUtf8(at.subscripts[j].first)) << "subscript " << j;
                EXPECT_EQ(s.Left(), at.subscripts[j].second == kNotMoved ? subscript4Before : at.subscripts[j].second)
                    << "subscript " << j;
                EXPECT_EQ(s.Top(), 4500);
            }
            const ql::Line& shaft = p.line(QStringLiteral("Line1"), 0);
            EXPECT_EQ(shaft.X1(), at.shaftX1);
            EXPECT_EQ(shaft.X2(), at.shaftX2);
            EXPECT_EQ(shaft.Y1(), 4440);
            // Strokes 1 and 2 are the two strokes of the arrow head and share the same X values.
            for (int stroke : {1, 2}) {
                EXPECT_EQ(p.line(QStringLiteral("Line1"), stroke).X1(), at.headX1);
                EXPECT_EQ(p.line(QStringLiteral("Line1"), stroke).X2(), at.headX2);
            }
            // Label2(4) and Label2(5) are the two "+" signs. Each shows only when the second term
            // on its side is present.
            EXPECT_EQ(p.label(QStringLiteral("Label2"), 4).Left(), at.reactantsPlus);
            EXPECT_EQ(p.label(QStringLiteral("Label2"), 5).Left(), at.productsPlus);
            EXPECT_EQ(visible(p, "Label2", 4), eqs[q].right[1] != 0);
            EXPECT_EQ(visible(p, "Label2", 5), eqs[q].right[3] != 0);
        }
    }
};

} // namespace

// The count passed is the number of rows in the table.
TEST_F(Layouts, ActivityEquations) { expectLayout(kActivityPage, kActivity, 9); }

TEST_F(Layouts, ExampleEquations) { expectLayout(kExamplesPage, kExamples, 3); }

// After Answer the window reads as the balanced equation, with the subscript digits put into
// the blanks of their formulas; the atoms of every element are the same on both sides.
TEST_F(BalancerTest, EveryEquationReadsBalancedAfterAnswer)
{
    for (int page : {kExamplesPage, kActivityPage}) {
        EquationBalancerPage& p = open(page);
        const auto& eqs = equationsOf(page);
        for (int q = 0; q < static_cast<int>(eqs.size()); ++q) {
            SCOPED_TRACE(eqs[q].reads);
            goToEquation(p, page, q);
            // Answer sets the balanced coefficients; the text is rebuilt below from the window
            // alone.
            answer(p);
            // Each subscript belongs to the formula that starts last at or before it.
            std::array<std::vector<std::pair<float, QString>>, 4> digits;
            // A subscript belongs to the present formula with the greatest Left at or before its
            // own. With formulas at 2640 and 5760, a subscript at 3360 goes to formula 0.
            for (int j = 0; j < 5; ++j) {
                const ql::Label& s = p.label(QStringLiteral("Label4"), j);
                if (s.Caption().isEmpty())
                    continue;
                int owner = -1;
                for (int k = 0; k < 4; ++k)
                    if (!formulas(p)[k].isEmpty() && p.label(QStringLiteral("Label2"), k).Left() <= s.Left() &&
                        (owner < 0 || p.label(QStringLiteral("Label2"), k).Left() > p.label(QStringLiteral("Label2"), owner).Left()))
                        owner = k;
                // A shown subscript with no formula to its left could not be read into the
                // equation.
                ASSERT_GE(owner, 0) << "subscript " << j;
                digits[owner].emplace_back(s.Left(), s.Caption());
            }
            // Terms 0 and 1 are the reactants and terms 2 and 3 the products, hence k / 2.
            QStringList sides[2];
            QMap<QString, int> atoms[2];
            for (int k = 0; k < 4; ++k) {
                QString f = formulas(p)[k];
                if (f.isEmpty())
                    continue;
                // The pairs sort by Left first, so the digits fill the blanks from left to right.
                std::sort(digits[k].begin(), digits[k].end());
                for (const auto& d : digits[k]) {
                    // Each digit fills the first blank that is left, and a digit with no blank is
                    // appended. "Fe O" with 3 and 4 becomes "Fe3O" and then "Fe3O4".
                    const int blank = f.indexOf(QLatin1Char(' '));
                    if (blank >= 0)
                        f.replace(blank, 1, d.second);
                    else
                        f += d.second;
                }
                const int n = shownCoefficient(p, k);
                // A coefficient is written only above 1, as in the reads text.
                sides[k / 2] << (n > 1 ? QString::number(n) : QString()) + f;
                for (auto [element, count] : atomsOf(f).asKeyValueRange())
                    atoms[k / 2][element] += n * count;
            }
            EXPECT_EQ(sides[0].join(QStringLiteral(" + ")) + QStringLiteral(" → ") + sides[1].join(QStringLiteral(" + ")),
                      QString::fromUtf8(eqs[q].reads));
            EXPECT_EQ(atoms[0], atoms[1]);
            // An empty map on both sides would compare equal, so at least one atom must be
            // counted.
            EXPECT_FALSE(atoms[0].isEmpty());
        }
    }
}

namespace {

// A group of balls in one column: the letter, the column's Left and rows first..last.
struct Column {
    // The fields are the letter, the column's Left, and the first and last row, counted from 0.
    const char* letter;
    float left;
    int firstRow, lastRow;
};

// A ball as the pupil sees it: letter, place, fill and letter colour.
using Ball = std::tuple<QString, float, float>;

// Gives one ball per row, at Top 5640 + 480 × row, so row 3 is at 7080. The balls are sorted so
// the list compares equal to the sorted list from shownBalls.
std::vector<Ball> expand(std::initializer_list<Column> columns)
{
    std::vector<Ball> out;
    for (const Column& c : columns)
        for (int r = c.firstRow; r <= c.lastRow; ++r)
            out.emplace_back(QString::fromUtf8(c.letter), c.left, 5640 + 480 * r);
    std::sort(out.begin(), out.end());
    return out;
}

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kLightRed(255, 0, 0), kPink(255, 128, 255),
    kGreen(0, 255, 0), kOrange(255, 128, 0);

struct Look {
    QColor fill, letterColor;
};

// One colour map per example page equation, indexed 0 to 2.
const QMap<QString, Look>& looksOf(int example)
{
    static const QMap<QString, Look> looks[] = {
        {{QStringLiteral("H"), {kWhite, kBlack}}, {QStringLiteral("O"), {kLightRed, kWhite}}},
        {{QStringLiteral("Na"), {kPink, kBlack}}, {QStringLiteral("Cl"), {kGreen, kBlack}}},
        {{QStringLiteral("Fe"), {kOrange, kBlack}}, {QStringLiteral("O"), {kLightRed, kWhite}}, {QStringLiteral("H"), {kWhite, kBlack}}},
    };
    return looks[example];
}

} // namespace

class AtomBalls : public BalancerTest {
protected:
    // The balls shown, each with its letter on it (30 right of and 60 below the ball's corner),
    // in the colours of its element.
    static std::vector<Ball> shownBalls(EquationBalancerPage& p, int example)
    {
        std::vector<Ball> out;
        // Each shape set is paired with the label set that carries its letters, index by index.
        const std::pair<const char*, const char*> sets[] = {{"Shape1", "Label6"}, {"Shape2", "Label8"}, {"Shape3", "Label9"}};
        for (const auto& [shapes, letters] : sets) {
            // Each set holds 20 elements, the count GrownAtEveryLoad expects.
            for (int16_t i = 0; i < 20; ++i) {
                const ql::Shape& ball = p.shape(QString::fromLatin1(shapes), i);
                const ql::Label& letter = p.label(QString::fromLatin1(letters), i);
                EXPECT_EQ(ball.Visible(), letter.Visible()) << shapes << "(" << i << ")";
                if (!ball.Visible())
                    continue;
                EXPECT_EQ(ball.Width(), 375);
                EXPECT_EQ(letter.Left(), ball.Left() + 30) << letters << "(" << i << ")";
                EXPECT_EQ(letter.Top(), ball.Top() + 60) << letters << "(" << i << ")";
                // A letter with no entry gets a default Look whose colours are invalid, so an
                // unexpected letter fails both colour checks.
                const Look look = looksOf(example).value(letter.Caption(), Look{});
                EXPECT_EQ(ball.BackColor(), look.fill) << letter.Caption().toStdString();
                EXPECT_EQ(letter.ForeColor(), look.letterColor) << letter.Caption().toStdString();
                out.emplace_back(letter.Caption(), ball.Left(), ball.Top());
            }
        }
        // Sorted, so the result does not depend on which set or index shows a ball.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// The balls per example and coefficients, as the pupil sets them with the plus buttons (or
// with Answer).
TEST_F(AtomBalls, PerExampleAndCoefficients)
{
    struct Case {
        const char* name;
        int example;
        std::array<int, 4> plusPresses;
        bool answer;
        std::vector<Ball> balls;
    };
    // Each plus press adds 1 to a box whose empty start reads as 1. Two presses on box 0 give 3H2:
    // six H balls, rows 0–3 at 2760 and rows 0–1 at 3240.
    const Case cases[] = {
        {"example 0 at start", 0, {0, 0, 0, 0}, false,
         expand({{"H", 2760, 0, 1}, {"O", 5880, 0, 1}, {"H", 8985, 0, 1}, {"O", 9945, 0, 0}})},
        {"example 0, first box 3", 0, {2, 0, 0, 0}, false,
         expand({{"H", 2760, 0, 3}, {"H", 3240, 0, 1}, {"O", 5880, 0, 1}, {"H", 8985, 0, 1}, {"O", 9945, 0, 0}})},
        {"example 0, every box 4", 0, {3, 3, 3, 0}, false,
         expand({{"H", 2760, 0, 3}, {"H", 3240, 0, 3}, {"O", 5880, 0, 3}, {"O", 6360, 0, 3}, {"H", 8985, 0, 3},
                 {"H", 9465, 0, 3}, {"O", 9945, 0, 3}})},
        {"example 0 answered", 0, {0, 0, 0, 0}, true,
         expand({{"H", 2760, 0, 3}, {"O", 5880, 0, 1}, {"H", 8985, 0, 3}, {"O", 9945, 0, 1}})},
        {"example 1 at start", 1, {0, 0, 0, 0}, false,
         expand({{"Na", 2760, 0, 0}, {"Cl", 5880, 0, 1}, {"Na", 8985, 0, 0}, {"Cl", 9945, 0, 0}})},
        {"example 1, every box 4", 1, {3, 3, 3, 0}, false,
         expand({{"Na", 2760, 0, 3}, {"Cl", 5880, 0, 3}, {"Cl", 6360, 0, 3}, {"Na", 8985, 0, 3}, {"Cl", 9945, 0, 3}})},
        {"example 2 at start", 2, {0, 0, 0, 0}, false,
         expand({{"Fe", 2160, 0, 2}, {"O", 3840, 0, 3}, {"H", 6240, 0, 1}, {"Fe", 8985, 0, 0}, {"H", 12120, 0, 1},
                 {"O", 13080, 0, 0}})},
        {"example 2 answered", 2, {0, 0, 0, 0}, true,
         expand({{"Fe", 2160, 0, 2}, {"O", 3840, 0, 3}, {"H", 6240, 0, 3}, {"H", 6720, 0, 3}, {"Fe", 8985, 0, 2},
                 {"H", 12120, 0, 3}, {"H", 12600, 0, 3}, {"O", 13080, 0, 3}})},
        {"example 2, every box 4", 2, {3, 3, 3, 3}, false,
         expand({{"Fe", 2160, 0, 3}, {"Fe", 2640, 0, 3}, {"Fe", 3120, 0, 3}, {"O", 3840, 0, 3}, {"O", 4320, 0, 3},
                 {"O", 4800, 0, 3}, {"O", 5280, 0, 3}, {"H", 6240, 0, 3}, {"H", 6720, 0, 3}, {"Fe", 8985, 0, 3},
                 {"H", 12120, 0, 3}, {"H", 12600, 0, 3}, {"O", 13080, 0, 3}})},
    };
    EquationBalancerPage& p = open(kExamplesPage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page leaves the example and comes back to it, so that the presses of the previous
        // case are not carried into this one.
        goToEquation(p, kExamplesPage, c.example);
        newQuestion(p);
        goToEquation(p, kExamplesPage, c.example);
        for (int k = 0; k < 4; ++k)
            plus(p, k, c.plusPresses[k]);
        if (c.answer)
            answer(p);
        EXPECT_EQ(shownBalls(p, c.example), c.balls);
        // The ball check is repeated after CHECK ANSWER.
        check(p);
        EXPECT_EQ(shownBalls(p, c.example), c.balls) << "CHECK ANSWER leaves the balls";
    }
}

// A minus press takes the balls of one molecule away.
TEST_F(AtomBalls, MinusTakesAMoleculeAway)
{
    EquationBalancerPage& p = open(kExamplesPage);
    // Box 1 goes to 4 and then back down to 2, leaving four O balls: two O2 molecules in rows 0–3
    // of one column.
    plus(p, 1, 3);
    minus(p, 1, 2);
    EXPECT_EQ(shownBalls(p, 0), expand({{"H", 2760, 0, 1}, {"O", 5880, 0, 3}, {"H", 8985, 0, 1}, {"O", 9945, 0, 0}}));
    minus(p, 1);
    EXPECT_EQ(shownBalls(p, 0), expand({{"H", 2760, 0, 1}, {"O", 5880, 0, 1}, {"H", 8985, 0, 1}, {"O", 9945, 0, 0}}));
}

// The balls are grown at load from element 0 of each set and go with the window.
TEST_F(AtomBalls, GrownAtEveryLoad)
{
    // The page is opened twice to show that the second load grows the same indices 0 to 19 again,
    // with no extra ones.
    for (int visit = 0; visit < 2; ++visit) {
        EquationBalancerPage& p = open(kExamplesPage);
        for (const char* set : {"Shape1", "Shape2", "Shape3", "Label6", "Label8", "Label9"}) {
            std::vector<int16_t> expected(20);
            for (int16_t i = 0; i < 20; ++i)
                expected[i] = i;
            EXPECT_EQ(p.indices(QString::fromLatin1(set)), expected) << set;
        }
        // Label3(0) is clicked and the page settles before it is opened again.
        Pupil(p).click(p.label(QStringLiteral("Label3"), 0));
        settle();
    }
}

// With every box at 4 each term shows 4 molecules' worth of balls; were any ball shared by
// two terms, fewer would show than the atoms of the equation.
TEST_F(AtomBalls, NoTwoTermsShareABall)
{
    EquationBalancerPage& p = open(kExamplesPage);
    for (int example = 0; example < 3; ++example) {
        const Equation& e = exampleEquations()[example];
        SCOPED_TRACE(e.reads);
        goToEquation(p, kExamplesPage, example);
        int atoms = 0;
        const QStringList f = formulasOf(e);
        // present walks formulasOf, which lists only the terms in the reads text. For 2H2 + O2 →
        // 2H2O it maps terms 0 to 2 to H2, O2 and H2O.
        for (int k = 0, present = 0; k < 4; ++k) {
            if (!e.right[k])
                continue;
            plus(p, k, 3);
            // Four molecules of each present term. For example 0 that is 8 H + 8 O + (8 H + 4 O) =
            // 28 balls.
            for (int count : atomsOf(f[present++]))
                atoms += 4 * count;
        }
        EXPECT_EQ(static_cast<int>(shownBalls(p, example).size()), atoms);
    }
}
