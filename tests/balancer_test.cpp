// The equation balancers (pages 54 and 55) as a pupil works them: plus and minus, CHECK
// ANSWER, Answer and New Question, driven through the page's window.
#include "balancer_fixture.h"

#include "frame/course.h"
#include "frame/pagetable.h"
#include "platform/random.h"

using namespace quillon;
using namespace testing_quillon;

namespace {

const QString kCorrect = QStringLiteral("Correct, Well Done!");
const QString kWrong = QStringLiteral("Wrong, Try Again.");

class BothPages : public BalancerTest, public ::testing::WithParamInterface<int> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Balancers, BothPages, ::testing::Values(kExamplesPage, kActivityPage),
                         [](const auto& info) { return info.param == kExamplesPage ? "examples" : "activity"; });

// Every equation solved with the plus buttons alone is judged right; CHECK on a fresh
// equation, or with one coefficient one too high, is judged wrong.
TEST_P(BothPages, SolvingEachEquationWithThePlusButtons)
{
    const int page = GetParam();
    EquationBalancerPage& p = open(page);
    const auto& eqs = equationsOf(page);
    for (int q = 0; q < static_cast<int>(eqs.size()); ++q) {
        SCOPED_TRACE(eqs[q].reads);
        goToEquation(p, page, q);
        check(p);
        EXPECT_EQ(feedback(p), kWrong) << "every equation needs a coefficient above 1";
        for (int k = 0; k < 4; ++k)
            if (eqs[q].right[k] > 1)
                plus(p, k, eqs[q].right[k] - 1);
        EXPECT_EQ(feedback(p), QString()) << "a press hides the verdict";
        check(p);
        EXPECT_EQ(feedback(p), kCorrect);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(shownCoefficient(p, k), eqs[q].right[k] ? eqs[q].right[k] : 1) << "term " << k;

        const int k = eqs[q].right[0] < maxOf(page) ? 0 : 1;
        plus(p, k);
        check(p);
        EXPECT_EQ(feedback(p), kWrong);
        minus(p, k);
        check(p);
        EXPECT_EQ(feedback(p), kCorrect) << "a second check overwrites the first";
        answer(p);
        EXPECT_EQ(feedback(p), QString()) << "Answer hides the verdict";
        check(p);
        newQuestion(p);
        EXPECT_EQ(feedback(p), QString());
    }
}

// Through a plus and minus walk, each term's box and buttons follow its coefficient.
TEST_P(BothPages, BoxAndButtonsThroughAPlusMinusWalk)
{
    const int page = GetParam();
    const int max = maxOf(page);
    EquationBalancerPage& p = open(page);
    goToEquation(p, page, page == kExamplesPage ? 2 : 7); // Fe3O4 + 4H2 -> 3Fe + 4H2O
    const int k = 1;
    EXPECT_EQ(box(p, k), QString());
    EXPECT_TRUE(plusShown(p, k));
    EXPECT_FALSE(minusShown(p, k));
    for (int v = 2; v <= max; ++v) {
        plus(p, k);
        EXPECT_EQ(box(p, k), QString::number(v));
        EXPECT_EQ(plusShown(p, k), v < max) << v;
        EXPECT_TRUE(minusShown(p, k)) << v;
    }
    plus(p, k); // where the hidden plus stood
    EXPECT_EQ(box(p, k), QString::number(max));
    for (int v = max - 1; v >= 2; --v) {
        minus(p, k);
        EXPECT_EQ(box(p, k), QString::number(v));
        EXPECT_TRUE(plusShown(p, k)) << v;
        EXPECT_TRUE(minusShown(p, k)) << v;
    }
    minus(p, k);
    EXPECT_EQ(box(p, k), page == kExamplesPage ? QString() : QStringLiteral("hidden"));
    EXPECT_TRUE(plusShown(p, k));
    EXPECT_FALSE(minusShown(p, k));
    minus(p, k); // where the hidden minus stood
    EXPECT_EQ(shownCoefficient(p, k), 1);
    plus(p, k);
    EXPECT_EQ(box(p, k), QStringLiteral("2"));
    EXPECT_TRUE(minusShown(p, k));
    for (int other : {0, 2, 3}) {
        EXPECT_EQ(box(p, other), QString()) << "other terms keep their empty boxes";
        EXPECT_TRUE(plusShown(p, other));
        EXPECT_FALSE(minusShown(p, other));
    }
}

// Answer writes every right coefficient where the pupil sees it, whatever the buttons did
// before, leaves each term a way up or down within 1..MAX, and CHECK then agrees.
TEST_P(BothPages, AnswerThenCheckAfterAnyWalk)
{
    const int page = GetParam();
    const int max = maxOf(page);
    const auto& eqs = equationsOf(page);
    struct Walk {
        const char* name;
        std::array<int, 4> plusPresses; // then one minus press on each term pressed
        bool minusAfter;
    };
    const Walk walks[] = {
        {"fresh", {0, 0, 0, 0}, false},
        {"every term at the top", {max - 1, max - 1, max - 1, max - 1}, false},
        {"every term back to 1 by a minus", {1, 1, 1, 1}, true},
        {"one term at the top, one back to 1", {max - 1, 1, 0, 0}, true},
    };
    EquationBalancerPage& p = open(page);
    for (int q = 0; q < static_cast<int>(eqs.size()); ++q) {
        for (const Walk& w : walks) {
            SCOPED_TRACE(std::string(eqs[q].reads) + ", " + w.name);
            goToEquation(p, page, q);
            newQuestion(p);
            goToEquation(p, page, q);
            for (int k = 0; k < 4; ++k) {
                if (!eqs[q].right[k])
                    continue;
                plus(p, k, w.plusPresses[k]);
                if (w.minusAfter && w.plusPresses[k] == 1)
                    minus(p, k);
            }
            answer(p);
            for (int k = 0; k < 4; ++k) {
                const int right = eqs[q].right[k];
                if (!right) {
                    EXPECT_FALSE(boxShown(p, k) || plusShown(p, k) || minusShown(p, k)) << "empty term " << k;
                    continue;
                }
                EXPECT_EQ(shownCoefficient(p, k), right) << "term " << k;
                if (right > 1)
                    EXPECT_EQ(box(p, k), QString::number(right)) << "term " << k;
                EXPECT_EQ(plusShown(p, k), right < max) << "term " << k;
                EXPECT_EQ(minusShown(p, k), right > 1) << "term " << k;
            }
            check(p);
            EXPECT_EQ(feedback(p), kCorrect);
            // The buttons go on from the answer.
            for (int k = 0; k < 4; ++k)
                if (eqs[q].right[k])
                    eqs[q].right[k] < max ? plus(p, k) : minus(p, k);
            check(p);
            EXPECT_EQ(feedback(p), kWrong);
        }
    }
}

// An empty term position has no box, buttons or "+", and counts as 0.
TEST_F(BalancerTest, EmptyTermsOfTheActivity)
{
    EquationBalancerPage& p = open(kActivityPage);
    struct Case {
        int q;
        int emptyTerm;
        bool reactantsPlus, productsPlus;
    };
    for (const Case c : {Case{3, 3, true, false}, Case{4, 3, true, false}, Case{5, 3, true, false}, Case{6, 1, false, true}}) {
        SCOPED_TRACE(activityEquations()[c.q].reads);
        goToEquation(p, kActivityPage, c.q);
        EXPECT_FALSE(boxShown(p, c.emptyTerm));
        EXPECT_FALSE(plusShown(p, c.emptyTerm));
        EXPECT_FALSE(minusShown(p, c.emptyTerm));
        EXPECT_EQ(visible(p, "Label2", 4), c.reactantsPlus);
        EXPECT_EQ(visible(p, "Label2", 5), c.productsPlus);
        for (int k = 0; k < 4; ++k)
            if (k != c.emptyTerm)
                plus(p, k, activityEquations()[c.q].right[k] - 1);
        check(p);
        EXPECT_EQ(feedback(p), kCorrect);
        EXPECT_EQ(p.Coefficients[c.emptyTerm], 0);
    }
}

// New Question walks the equations in a cycle: nine presses come back on the activity, the
// examples run 0, 1, 2, 0 from every load.
TEST_F(BalancerTest, NewQuestionCycles)
{
    EquationBalancerPage& activity = open(kActivityPage);
    const int first = shownEquation(activity, kActivityPage);
    ASSERT_GE(first, 0);
    for (int i = 1; i <= 9; ++i) {
        newQuestion(activity);
        EXPECT_EQ(shownEquation(activity, kActivityPage), (first + i) % 9);
    }
    Pupil(activity).click(activity.label(QStringLiteral("Label3"), 0)); // Menu

    for (int visit = 0; visit < 2; ++visit) {
        EquationBalancerPage& examples = open(kExamplesPage);
        EXPECT_EQ(shownEquation(examples, kExamplesPage), 0) << "visit " << visit;
        for (int expected : {1, 2, 0, 1}) {
            newQuestion(examples);
            EXPECT_EQ(shownEquation(examples, kExamplesPage), expected);
        }
        Pupil(examples).click(examples.label(QStringLiteral("Label3"), 0));
        settle();
    }
}

// The activity opens one past a draw from the generator as it stands, and seeds the
// generator afresh (from the clock, fixed in tests) at every New Question.
TEST_F(BalancerTest, ActivityOpensOnePastAnUnseededDrawAndSeedsAtEachQuestion)
{
    for (uint64_t seed : {1u, 7u, 2026u, 99999u}) {
        ql::seedRandom(seed);
        const int draw = ql::RandomChoice(9);
        ql::seedRandom(seed);
        EquationBalancerPage& p = open(kActivityPage);
        EXPECT_EQ(shownEquation(p, kActivityPage), (draw + 1) % 9) << "seed " << seed;
        ql::seedRandom(seed);
        newQuestion(p);
        const double afterNewQuestion = ql::Rnd();
        ql::seedRandom(12345); // the fixture's clock
        EXPECT_EQ(afterNewQuestion, ql::Rnd()) << "seed " << seed;
        Pupil(p).click(p.label(QStringLiteral("Label3"), 0));
        settle();
    }
}

TEST_P(BothPages, NavigationAndPointers)
{
    const int page = GetParam();
    {
        EquationBalancerPage& p = open(page);
        Pupil pupil(p);
        pupil.hover(p.command(QStringLiteral("Command1"), 0));
        EXPECT_EQ(p.MouseIcon(), ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur")));
        pupil.moveTo(7000, 7000);
        EXPECT_TRUE(p.MouseIcon().isEmpty());
        pupil.hover(p.label(QStringLiteral("Label1"), 0));
        EXPECT_EQ(p.MouseIcon(), ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur")));
        pupil.moveTo(7000, 7000);
        pupil.hover(p.label(QStringLiteral("Label3"), 1));
        EXPECT_EQ(p.MouseIcon(), ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur")));
        pupil.click(p.label(QStringLiteral("Label3"), 3)); // Previous
        EXPECT_EQ(CurrentPage, page - 1);
        EXPECT_FALSE(p.isLoaded());
    }
    settle();
    {
        EquationBalancerPage& p = open(page);
        Pupil(p).click(p.label(QStringLiteral("Label3"), 4)); // Next
        EXPECT_EQ(CurrentPage, page + 1);
        EXPECT_FALSE(p.isLoaded());
    }
}
