// The Ion Builder (page 89) driven as a pupil would: the starting ion drawn on the timer's
// first tick, electrons dragged onto the shells, the check and its charge table.
#include "builder_fixture.h"

#include "builders/ionmaker.h"
#include "platform/random.h"

#include <set>
#include <vector>

using namespace quillon;
using namespace testing_quillon;

namespace {

// Grab point for the pile: after the first tick every piece from Image1(0) to Image1(32) has its
// corner at 1920, 8280, so a drag starting here picks up a piece from the pile.
const QPointF kPile = centre(1920, 8280);

// The slots' corners: 0 the nucleus, 1-8 the first shell, 9-20 the second, 21-32 the third.
const std::vector<QPointF> kSlot = {
    {7920, 6000},
    {7920, 4800}, {9120, 6000}, {7920, 7200}, {6720, 6000}, {8760, 6840}, {8760, 5160}, {7080, 5160}, {7080, 6840},
    {7560, 3840}, {8280, 3840}, {10080, 5640}, {10080, 6360}, {8280, 8160}, {7560, 8160},
    {5760, 6360}, {5760, 5640}, {6360, 4560}, {9480, 4560}, {6360, 7440}, {9480, 7440},
    {7560, 2760}, {8280, 2760}, {11160, 6360}, {11160, 5640}, {8280, 9240}, {7560, 9240},
    {4680, 6360}, {4680, 5640}, {5520, 3840}, {10320, 3840}, {5520, 8160}, {10320, 8160}};


// Fixture for page 89; its helpers read the Label7 array, where index 0 holds the instruction, 1
// and 4 to 6 the charges, and 8 the verdict.
class IonBuilder : public BuilderTest {
protected:
    // Opens the page and lets the start timer tick once.
    ionmaker& open()
    {
        ionmaker& page = openBuilder<ionmaker>(89);
        // The ion is only drawn on this tick; before it no Option1 is set and Label7(0) still asks
        // for an atom of boron, as the first test checks.
        page.timer(QStringLiteral("Timer1")).fire();
        return page;
    }
    ql::Label& label7(ionmaker& p, int16_t i) { return p.label(QStringLiteral("Label7"), i); }
    // Drags from the pile onto the kSlot corners named by places, so 0 means the nucleus and 1 to
    // 8 the first shell.
    void place(ionmaker& page, const std::vector<int>& places) { placeOn(page, kPile, kSlot, places); }
    // Shown means all of Label7(2) to Label7(7) are visible; the verdict Label7(8) is left out
    // because it is also visible after a wrong answer.
    bool chargeTableShown(ionmaker& p)
    {
        for (int16_t i = 2; i <= 7; ++i)
            if (!label7(p, i).Visible())
                return false;
        return true;
    }
    // Stricter than the negation of chargeTableShown: one visible label among Label7(2) to
    // Label7(8), the verdict included, makes it false.
    bool chargeTableHidden(ionmaker& p)
    {
        for (int16_t i = 2; i <= 8; ++i)
            if (label7(p, i).Visible())
                return false;
        return true;
    }
};

// One check: option is the Option1 index (0 lithium, 1 beryllium, 2 oxygen, 3 chloride), places
// the kSlot indexes filled from the pile, and right the expected verdict.
struct IonCase {
    const char* what;
    int16_t option;
    std::vector<int> places;
    bool right;
};

class IonChecks : public IonBuilder, public ::testing::WithParamInterface<IonCase> {};

} // namespace

// Twenty-four fixed seeds each open a fresh page, check it is untouched before the tick, fire the
// tick once and record which option it set.
TEST_F(IonBuilder, NoIonIsChosenUntilTheFirstTickWhichMayDrawAnyOfTheFour)
{
    std::set<int> drawn;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        ql::setFixedSeed(seed);
        ionmaker& page = openBuilder<ionmaker>(89);
        EXPECT_EQ(page.Caption(), QStringLiteral("Chemical Bonding"));
        for (int16_t i = 0; i < 4; ++i)
            EXPECT_FALSE(page.option(QStringLiteral("Option1"), i).Value());
        EXPECT_EQ(label7(page, 0).Caption(), QStringLiteral("Drag and drop the electrons to form an atom of boron."));
        ql::Timer& start = page.timer(QStringLiteral("Timer1"));
        ASSERT_TRUE(start.Enabled());
        start.fire();
        EXPECT_FALSE(start.Enabled()) << "one tick only";
        for (int16_t i = 0; i < 4; ++i)
            if (page.option(QStringLiteral("Option1"), i).Value())
                drawn.insert(i);
        // Indexes 0 to 32 cover all 33 pieces: the tick leaves every one on the pile, whichever
        // ion it draws.
        for (int16_t e = 0; e <= 32; ++e)
            EXPECT_TRUE(at(page.image(QStringLiteral("Image1"), e), 1920, 8280));
        EXPECT_TRUE(label7(page, 0).Caption().endsWith(QStringLiteral(" ion.")));
        // Leaves through the menu label and lets events settle, so the next seed opens a new page.
        Pupil(page).click(page.label(QStringLiteral("Label3"), page.nav().menu));
        settle();
    }
    // Over all 24 seeds, each of the four options has to come up at least once.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(IonBuilder, ChoosingAnIonWritesItsChargesAndInstruction)
{
    struct Row { int16_t option; const char* name; const char* nucleus; const char* electrons; const char* ion; };
    ionmaker& page = open();
    // In each row the ion charge is the nucleus charge plus the electrons' charge: lithium +3 and
    // -2 give +1, and oxygen +8 and -10 give -2.
    for (const Row& r : {Row{0, "lithium", "+3", "-2", "+1"}, Row{1, "beryllium", "+4", "-2", "+2"},
                         Row{2, "oxygen", "+8", "-10", "-2"}, Row{3, "chloride", "+17", "-18", "-1"}}) {
        choose(page, r.option);
        EXPECT_EQ(page.option(QStringLiteral("Option1"), r.option).Caption(), QString::fromLatin1(r.name));
        EXPECT_EQ(label7(page, 0).Caption(), QStringLiteral("Drag and drop the electrons to form a %1 ion.").arg(QString::fromLatin1(r.name)));
        EXPECT_EQ(label7(page, 1).Caption(), QString::fromLatin1(r.nucleus)) << "on the nucleus disc";
        EXPECT_EQ(label7(page, 4).Caption(), QString::fromLatin1(r.nucleus));
        EXPECT_EQ(label7(page, 5).Caption(), QString::fromLatin1(r.electrons));
        EXPECT_EQ(label7(page, 6).Caption(), QString::fromLatin1(r.ion));
        EXPECT_TRUE(chargeTableHidden(page));
    }
    EXPECT_EQ(page.label(QStringLiteral("Label8"), 3).Caption(), QStringLiteral("Cl"));
}

TEST_P(IonChecks, JudgesTheShells)
{
    const IonCase& c = GetParam();
    ionmaker& page = open();
    choose(page, c.option);
    place(page, c.places);
    // Button 1 runs the check, and the verdict label must be visible whatever the outcome.
    pressButton(page, 1);
    ql::Label& verdict = label7(page, 8);
    ASSERT_TRUE(verdict.Visible());
    EXPECT_EQ(verdict.Caption(), c.right ? QStringLiteral("correct well done") : QStringLiteral("wrong try again")) << c.what;
    EXPECT_TRUE(c.right ? lightBlue(verdict) : lightRed(verdict));
    EXPECT_EQ(chargeTableShown(page), c.right) << "the charge table only with a right answer";
}

// range counts both ends, as the case names show: range(13, 20) fills the eight second-shell slots
// 13 to 20, range(14, 20) seven and range(12, 20) nine. Any electron on the nucleus or on a shell
// beyond the ion's last makes the answer wrong.
INSTANTIATE_TEST_SUITE_P(
    Ions, IonChecks,
    ::testing::Values(IonCase{"lithium, two on the first shell", 0, {1, 6}, true},
                      IonCase{"lithium, one", 0, {1}, false},
                      IonCase{"lithium, three", 0, {1, 2, 3}, false},
                      IonCase{"lithium, two and one on the second", 0, {1, 2, 9}, false},
                      IonCase{"beryllium, two", 1, {7, 8}, true},
                      IonCase{"beryllium, two and one on the third", 1, {7, 8, 30}, false},
                      IonCase{"oxygen, 2 and 8", 2, join({{3, 4}, range(13, 20)}), true},
                      IonCase{"oxygen, 2 and 7", 2, join({{3, 4}, range(14, 20)}), false},
                      IonCase{"oxygen, 2 and 9", 2, join({{3, 4}, range(12, 20)}), false},
                      IonCase{"oxygen, one on the third shell too", 2, join({{3, 4}, range(13, 20), {21}}), false},
                      IonCase{"oxygen, one on the nucleus too", 2, join({{0, 3, 4}, range(13, 20)}), false},
                      IonCase{"lithium, one on the nucleus too", 0, {0, 1, 2}, false},
                      IonCase{"chloride, 2, 8 and 8", 3, join({{1, 2}, range(9, 16), range(25, 32)}), true},
                      IonCase{"chloride, 2 and 8 only", 3, join({{1, 2}, range(9, 16)}), false},
                      IonCase{"chloride, 2, 8 and 7", 3, join({{1, 2}, range(9, 16), range(26, 32)}), false}),
    [](const auto& info) { return std::string("case") + std::to_string(info.index); });

// With nothing placed, each of the four options gets the wrong verdict and no charge table.
TEST_F(IonBuilder, EveryIonIsWrongWithAllElectronsOnThePile)
{
    ionmaker& page = open();
    for (int16_t option = 0; option < 4; ++option) {
        choose(page, option);
        pressButton(page, 1);
        EXPECT_EQ(label7(page, 8).Caption(), QStringLiteral("wrong try again")) << option;
        EXPECT_FALSE(chargeTableShown(page));
    }
}

TEST_F(IonBuilder, TheFirstDropAChoiceOrStartAgainHidesTheChargeTable)
{
    ionmaker& page = open();
    choose(page, 0);
    // Each action runs after a right lithium check and must hide the table: a drop that lands off
    // the board, choosing oxygen, and button 4, which starts again.
    const std::function<void()> actions[] = {
        [&] { dragTo(page, kPile, 11000, 1000); }, // a drop off the board
        [&] { choose(page, 2); },
        [&] { pressButton(page, 4); },
    };
    int n = 0;
    for (const auto& act : actions) {
        SCOPED_TRACE(n++);
        // Choosing beryllium and then lithium makes every pass start from a fresh lithium choice,
        // whatever the previous action left.
        choose(page, 1);
        choose(page, 0);
        // Two electrons on the first shell are the right answer for lithium, so the table is shown
        // before the action runs.
        place(page, {1, 2});
        pressButton(page, 1);
        ASSERT_TRUE(chargeTableShown(page));
        act();
        EXPECT_TRUE(chargeTableHidden(page));
    }
}

TEST_F(IonBuilder, AnElectronOffTheOuterRingGoesBackToThePile)
{
    ionmaker& page = open();
    place(page, {1});
    // The outer ring's square starts at Top 3000: a piece whose bottom edge is there only touches it.
    dragTo(page, centre(7920, 4800), 7920, 2520);
    // Image1(32) is the piece these drags move, and it is back on the pile's corner.
    EXPECT_TRUE(at(page.image(QStringLiteral("Image1"), 32), 1920, 8280));
    // The nearest free slot to a corner one twip inside: 21 or 22 (7560 and 8280, 2760) at the same distance.
    dragTo(page, kPile, 7920, 2535);
    // Of the two tied slots, the piece takes 22, the later one in kSlot.
    EXPECT_TRUE(at(page.image(QStringLiteral("Image1"), 32), 8280, 2760)) << "the higher slot";
}
