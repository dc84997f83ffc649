// The Atom Builder (page 78) driven as a pupil would: electrons dragged onto the shells,
// moved between slots, sent back to the pile, and the shell rule of the check.
#include "builder_fixture.h"

#include "builders/Atommaker.h"
#include "platform/random.h"

#include <vector>

using namespace quillon;
using namespace testing_quillon;

namespace {

// Drags from the pile start at the point centre() gives for the pile's corner. The opening test
// expects every electron at that corner.
const QPointF kPile = centre(13320, 7440);

// The slots' corners: 0 the nucleus, 1-8 the first shell, 9-20 the second, 21-32 the third.
const std::vector<QPointF> kSlot = {
    {7560, 5280},
    {7560, 4080}, {8760, 5280}, {7560, 6480}, {6360, 5280}, {8400, 6120}, {8400, 4440}, {6720, 4440}, {6720, 6120},
    {7200, 3120}, {7920, 3120}, {9720, 4920}, {9720, 5640}, {7920, 7440}, {7200, 7440},
    {5400, 5640}, {5400, 4920}, {6000, 3840}, {9120, 3840}, {6000, 6720}, {9120, 6720},
    {7200, 2040}, {7920, 2040}, {10800, 5640}, {10800, 4920}, {7920, 8520}, {7200, 8520},
    {4320, 5640}, {4320, 4920}, {5160, 3120}, {9960, 3120}, {5160, 7440}, {9960, 7440}};

class AtomBuilder : public BuilderTest {
protected:
    // Opens the builder as page 78.
    Atommaker& open() { return openBuilder<Atommaker>(78); }
    // The electrons are elements 0 to 32 of the Image1 array.
    ql::Image& electron(Atommaker& p, int16_t i) { return p.image(QStringLiteral("Image1"), i); }
    ql::Label& verdict(Atommaker& p) { return p.label(QStringLiteral("Label7"), 38); }

    // places are indices into kSlot; each one is an electron dragged from the pile to that slot.
    void place(Atommaker& page, const std::vector<int>& places) { placeOn(page, kPile, kSlot, places); }
    // The electron lying on slot s, or nullptr.
    ql::Image* onSlot(Atommaker& page, int s)
    {
        // Checks all 33 electrons and returns the first one lying at the slot's corner.
        for (int16_t i = 0; i <= 32; ++i)
            if (at(electron(page, i), float(kSlot[size_t(s)].x()), float(kSlot[size_t(s)].y())))
                return &electron(page, i);
        return nullptr;
    }
};

// One check case: what labels it in failure messages, option is the element chosen, places are the
// slots filled, and right is whether the verdict should be correct.
struct AtomCase {
    const char* what;
    int16_t option;
    std::vector<int> places;
    bool right;
};

class AtomChecks : public AtomBuilder, public ::testing::WithParamInterface<AtomCase> {};


} // namespace

// Chooses the element, fills the slots, presses button 1 to check, then reads Label7's element 38
// for the verdict.
TEST_P(AtomChecks, JudgesTheShellsByTheirCounts)
{
    const AtomCase& c = GetParam();
    Atommaker& page = open();
    choose(page, c.option);
    place(page, c.places);
    pressButton(page, 1);
    ASSERT_TRUE(verdict(page).Visible());
    EXPECT_EQ(verdict(page).Caption(), c.right ? QStringLiteral("correct well done") : QStringLiteral("wrong try again")) << c.what;
    // A right answer is shown light blue and a wrong one light red.
    EXPECT_TRUE(c.right ? lightBlue(verdict(page)) : lightRed(verdict(page)));
}

// range is inclusive, as the neon case shows: {1, 2} plus range(9, 16) put 2 on the first shell
// and 8 on the second, while range(9, 17) makes nine. Cases are named by index because the
// descriptions hold spaces and commas.
INSTANTIATE_TEST_SUITE_P(
    Elements, AtomChecks,
    ::testing::Values(AtomCase{"hydrogen, one on the first shell", 0, {3}, true},
                      AtomCase{"hydrogen, two", 0, {1, 2}, false},
                      AtomCase{"hydrogen, one on the second shell", 0, {9}, false},
                      AtomCase{"helium, one", 1, {1}, false},
                      AtomCase{"helium, two", 1, {5, 8}, true},
                      AtomCase{"carbon, 2 and 4 anywhere on their shells", 5, {1, 7, 9, 14, 17, 20}, true},
                      AtomCase{"carbon, three on the first shell", 5, {1, 2, 7, 9, 14, 17}, false},
                      AtomCase{"carbon on the nucleus too", 5, {0, 1, 7, 9, 14, 17, 20}, false},
                      AtomCase{"neon, 2 and 8", 9, join({{1, 2}, range(9, 16)}), true},
                      AtomCase{"sodium, 2, 8 and 1", 10, join({{3, 4}, range(13, 20), {27}}), true},
                      AtomCase{"sodium without the third shell", 10, join({{3, 4}, range(13, 20)}), false},
                      AtomCase{"chlorine, 2, 8 and 7", 11, join({{1, 2}, range(9, 16), range(21, 27)}), true},
                      AtomCase{"chlorine, 2, 8 and 8", 11, join({{1, 2}, range(9, 16), range(21, 28)}), false},
                      AtomCase{"argon, 2, 8 and 8", 12, join({{5, 6}, range(13, 20), range(25, 32)}), true},
                      AtomCase{"argon on the nucleus too", 12, join({{0, 5, 6}, range(13, 20), range(25, 32)}), false},
                      AtomCase{"neon with nine on the second shell", 9, join({{1, 2}, range(9, 17)}), false}),
    [](const auto& info) { return std::string("case") + std::to_string(info.index); });

// Options 0 to 12 cover all 13 elements; with no electron placed, every one must be judged wrong.
TEST_F(AtomBuilder, EveryElementIsWrongWithAllElectronsInTheBank)
{
    Atommaker& page = open();
    for (int16_t option = 0; option < 13; ++option) {
        choose(page, option);
        pressButton(page, 1);
        EXPECT_EQ(verdict(page).Caption(), QStringLiteral("wrong try again")) << option;
    }
}

// Label7 elements 10, 11 and 12 show the symbol, mass and atomic number. Element 1 shows the
// nucleus charge as "+" and the number, and element 0 shows the instruction naming the element.
TEST_F(AtomBuilder, ChoosingAnElementShowsItsNumbersAndTheNucleusCharge)
{
    struct Row { int16_t option; const char* symbol; const char* mass; const char* z; const char* name; };
    Atommaker& page = open();
    for (const Row& r : {Row{5, "C", "12", "6", "carbon"}, Row{11, "Cl", "35", "17", "chlorine"}, Row{12, "Ar", "40", "18", "argon"},
                         Row{9, "Ne", "20", "10", "neon"}}) {
        choose(page, r.option);
        EXPECT_EQ(page.label(QStringLiteral("Label7"), 10).Caption(), QString::fromLatin1(r.symbol));
        EXPECT_EQ(page.label(QStringLiteral("Label7"), 11).Caption(), QString::fromLatin1(r.mass));
        EXPECT_EQ(page.label(QStringLiteral("Label7"), 12).Caption(), QString::fromLatin1(r.z));
        EXPECT_EQ(page.label(QStringLiteral("Label7"), 1).Caption(), QStringLiteral("+") + QString::fromLatin1(r.z));
        EXPECT_EQ(page.label(QStringLiteral("Label7"), 0).Caption(),
                  QStringLiteral("Drag and drop the electrons to form an atom of %1.").arg(QString::fromLatin1(r.name)));
    }
    EXPECT_FALSE(shown(page, QStringLiteral("Label9"), 19)) << "neon's atomic number is hidden";
}

// Each of 16 fixed seeds sets what Randomize draws when the page opens. Whatever element is drawn,
// option 12 is never the one chosen, and there are exactly 33 electrons.
TEST_F(AtomBuilder, OpensWithEveryElectronOnThePileAndNeverDrawsArgon)
{
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        ql::setFixedSeed(seed);
        Atommaker& page = open();
        EXPECT_EQ(page.Caption(), QStringLiteral("Electron Shells"));
        EXPECT_FALSE(page.option(QStringLiteral("Option1"), 12).Value()) << seed;
        for (int16_t i = 0; i <= 32; ++i)
            EXPECT_TRUE(at(electron(page, i), 13320, 7440));
        EXPECT_FALSE(page.hasControl(QStringLiteral("Image1"), 33));
        // Clicking the menu label leaves the page, and settle lets that finish before the next
        // seed opens it again.
        Pupil(page).click(page.label(QStringLiteral("Label3"), page.nav().menu));
        settle();
    }
}

TEST_F(AtomBuilder, AnElectronOffTheOuterRingGoesBackToThePile)
{
    Atommaker& page = open();
    choose(page, 5);
    place(page, {1});
    ql::Image* e = onSlot(page, 1);
    ASSERT_NE(e, nullptr);
    // The outer ring's square ends at 4560 + 6480 = 11040: a piece at 11040 only touches it.
    dragTo(page, centre(7560, 4080), 11040, 5400);
    // The drop fell outside the square, so the electron went back to the pile.
    EXPECT_TRUE(at(*e, 13320, 7440));
    // With only its corner inside the square it lands on the nearest free slot (23: 10800, 5640).
    dragTo(page, kPile, 11025, 5640);
    EXPECT_NE(onSlot(page, 23), nullptr);
}

TEST_F(AtomBuilder, AClickOnAPlacedElectronMovesItToTheNearestOtherFreeSlot)
{
    Atommaker& page = open();
    choose(page, 0);
    place(page, {1});
    ql::Image* e = onSlot(page, 1);
    ASSERT_NE(e, nullptr);
    // A click lifts and releases the electron without moving it, and it lands on the nearest slot
    // other than its own.
    clickAt(page, 7560, 4080);
    // Nearest other slots to (7560, 4080): 9 (7200, 3120) and 10 (7920, 3120) tie at 360² +
    // 960², as do 6 and 7 (840² + 360²), which are nearer: the higher, 7.
    EXPECT_TRUE(at(*e, 6720, 4440));
    // Slot 1 is now empty, so the electron moved rather than staying put.
    EXPECT_EQ(onSlot(page, 1), nullptr);
    pressButton(page, 1);
    // Slots 1 and 7 are both on the first shell, so hydrogen's single electron still counts.
    EXPECT_EQ(verdict(page).Caption(), QStringLiteral("correct well done")) << "still one on the first shell";
    // A click on an electron in the bank leaves it there.
    clickAt(page, 13320, 7440);
    // Electron 31 was never placed and stays in the bank.
    EXPECT_TRUE(at(electron(page, 31), 13320, 7440));
}

TEST_F(AtomBuilder, ABoardFullOfElectronsLeavesALiftedOneWhereItIsReleased)
{
    Atommaker& page = open();
    choose(page, 12);
    place(page, range(0, 32));
    for (int s = 0; s <= 32; ++s)
        ASSERT_NE(onSlot(page, s), nullptr) << s;
    // range(0, 32) has filled all 33 slots, so there is no free slot left to land on.
    ql::Image* e = onSlot(page, 12);
    // Lifted and let go a little to its left: its own slot still counts as taken.
    dragTo(page, centre(9720, 5640), 9600, 5640);
    // With no free slot, the electron stays exactly where it was let go.
    EXPECT_TRUE(at(*e, 9600, 5640));
    EXPECT_EQ(onSlot(page, 12), nullptr);
    // Released again without moving: now its slot is free and it lands there.
    clickAt(page, 9600, 5640);
    // Slot 12 is free now, so the electron snaps back to its corner.
    EXPECT_TRUE(at(*e, 9720, 5640));
}

TEST_F(AtomBuilder, StartAgainAndANewChoiceEmptyTheBoardAndHideTheVerdict)
{
    Atommaker& page = open();
    choose(page, 1);
    place(page, {1, 2});
    pressButton(page, 1);
    ASSERT_EQ(verdict(page).Caption(), QStringLiteral("correct well done"));
    // Button 4 empties the board and hides the verdict, but the chosen element stays.
    pressButton(page, 4);
    EXPECT_FALSE(verdict(page).Visible());
    for (int16_t i = 0; i <= 32; ++i)
        EXPECT_TRUE(at(electron(page, i), 13320, 7440));
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 10).Caption(), QStringLiteral("He")) << "the element stays";
    pressButton(page, 1);
    EXPECT_EQ(verdict(page).Caption(), QStringLiteral("wrong try again"));

    // Second part: a new element choice also empties the board and hides the verdict.
    place(page, {1, 2});
    pressButton(page, 1);
    ASSERT_TRUE(verdict(page).Visible());
    choose(page, 0);
    EXPECT_FALSE(verdict(page).Visible());
    EXPECT_EQ(onSlot(page, 1), nullptr);
    pressButton(page, 1);
    place(page, {1});
    // After the check, the board is empty and the verdict is still hidden; placing an electron
    // must keep it hidden.
    EXPECT_FALSE(verdict(page).Visible()) << "a drop hides it";
}

TEST_F(AtomBuilder, TwoSlotsAtTheSameDistanceGiveTheHigherOne)
{
    Atommaker& page = open();
    // Halfway between slots 9 (7200, 3120) and 10 (7920, 3120).
    dragTo(page, kPile, 7560, 3120);
    // The drop point is 360 from both slots' corners, and the tie goes to the higher slot, 10.
    EXPECT_NE(onSlot(page, 10), nullptr);
    EXPECT_EQ(onSlot(page, 9), nullptr);
}
