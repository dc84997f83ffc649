// Thousands of seeded random presses of plus, minus, Answer, New Question and CHECK ANSWER
// on both balancers: every present term stays within 1..MAX with a button to move it, what
// the pupil reads is what CHECK judges, and on page 54 the balls shown are exactly the atoms
// of the coefficients shown (no ball outside the sets is ever reached: that would be a fault
// in a handler, which fails the test).
#include "balancer_fixture.h"

#include <random>

using namespace quillon;
using namespace testing_quillon;

namespace {

class RandomPresses : public BalancerTest, public ::testing::WithParamInterface<int> {
protected:
    // Visible balls per letter.
    static QMap<QString, int> shownAtoms(EquationBalancerPage& p)
    {
        QMap<QString, int> atoms;
        for (const char* set : {"Shape1", "Shape2", "Shape3"}) {
            const char* letters = set[5] == '1' ? "Label6" : set[5] == '2' ? "Label8" : "Label9";
            for (int16_t i = 0; i < 20; ++i)
                if (p.shape(QString::fromLatin1(set), i).Visible())
                    ++atoms[p.label(QString::fromLatin1(letters), i).Caption()];
        }
        return atoms;
    }
};

const char* const kActionNames[] = {"plus 0", "plus 1", "plus 2", "plus 3", "minus 0", "minus 1", "minus 2", "minus 3",
                                    "Answer", "New Question", "CHECK ANSWER"};

} // namespace

INSTANTIATE_TEST_SUITE_P(Balancers, RandomPresses, ::testing::Values(kExamplesPage, kActivityPage),
                         [](const auto& info) { return info.param == kExamplesPage ? "examples" : "activity"; });

TEST_P(RandomPresses, CoefficientsStaySoundAndShownIsJudged)
{
    const int page = GetParam();
    const int max = maxOf(page);
    const auto& eqs = equationsOf(page);
    EquationBalancerPage& p = open(page);
    std::mt19937 rng(page * 1000 + 13);
    std::vector<int> history;
    int checks = 0;
    for (int action = 0; action < 5000 && !HasFailure(); ++action) {
        // Plus and minus most often, so that coefficients climb to the top and back.
        const int roll = static_cast<int>(rng() % 40);
        const int a = roll < 32 ? roll % 8 : 8 + (roll - 32) % 3;
        history.push_back(a);
        if (a < 4)
            plus(p, a);
        else if (a < 8)
            minus(p, a - 4);
        else if (a == 8)
            answer(p);
        else if (a == 9)
            newQuestion(p);
        else
            check(p);

        std::string trail;
        for (size_t i = history.size() > 12 ? history.size() - 12 : 0; i < history.size(); ++i)
            trail += std::string(kActionNames[history[i]]) + "; ";
        SCOPED_TRACE("action " + std::to_string(action) + ", last presses: " + trail);

        const int q = shownEquation(p, page);
        ASSERT_GE(q, 0);
        bool shownIsRight = true;
        QMap<QString, int> expectedAtoms;
        const QStringList formulasWithDigits = formulasOf(eqs[q]);
        int present = 0;
        for (int k = 0; k < 4; ++k) {
            const int right = eqs[q].right[k];
            if (!right) {
                EXPECT_FALSE(boxShown(p, k) || plusShown(p, k) || minusShown(p, k)) << "empty term " << k;
                continue;
            }
            const int shown = shownCoefficient(p, k);
            EXPECT_GE(p.Coefficients[k], 1) << "term " << k;
            EXPECT_LE(p.Coefficients[k], max) << "term " << k;
            EXPECT_EQ(shown, p.Coefficients[k]) << "term " << k << " reads otherwise than it counts";
            EXPECT_EQ(plusShown(p, k), shown < max) << "term " << k << " at " << shown;
            EXPECT_EQ(minusShown(p, k), shown > 1) << "term " << k << " at " << shown;
            shownIsRight = shownIsRight && shown == right;
            for (auto [element, count] : atomsOf(formulasWithDigits[present]).asKeyValueRange())
                expectedAtoms[element] += shown * count;
            ++present;
        }
        if (a == 10) {
            ++checks;
            EXPECT_EQ(feedback(p), shownIsRight ? QStringLiteral("Correct, Well Done!") : QStringLiteral("Wrong, Try Again."));
        }
        if (page == kExamplesPage)
            EXPECT_EQ(shownAtoms(p), expectedAtoms) << "the balls show the atoms of the coefficients shown";
    }
    EXPECT_GT(checks, 100);
}
