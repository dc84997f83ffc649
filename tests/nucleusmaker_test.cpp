// The Nucleus Builder (page 68) driven as a pupil would: particles dragged from their piles
// into the nucleus, fixed where they land, checked against the element's numbers.
#include "builder_fixture.h"

#include "builders/Nucleusmaker.h"
#include "frame/course.h"
#include "platform/random.h"

using namespace quillon;
using namespace testing_quillon;

namespace {

const QPointF kProtonPile = centre(2160, 7800);
const QPointF kNeutronPile = centre(2880, 7800);
// Inside the nucleus circle (Left 6600, Top 4920, 3135 across).
const float kInsideLeft = 7905, kInsideTop = 6195;

class NucleusBuilder : public BuilderTest {
protected:
    Nucleusmaker& open() { return openBuilder<Nucleusmaker>(68); }

    void addParticles(Nucleusmaker& page, QPointF pile, int n)
    {
        for (int i = 0; i < n; ++i)
            dragTo(page, pile, kInsideLeft, kInsideTop);
    }
    ql::Label& protonVerdict(Nucleusmaker& p) { return p.label(QStringLiteral("Label7"), 38); }
    ql::Label& neutronVerdict(Nucleusmaker& p) { return p.label(QStringLiteral("Label7"), 39); }
    ql::Image& proton(Nucleusmaker& p, int16_t i) { return p.image(QStringLiteral("Image1"), i); }
    ql::Image& neutron(Nucleusmaker& p, int16_t i) { return p.image(QStringLiteral("Image2"), i); }
};

struct NucleusCase {
    int16_t option;
    const char* element;
    int protons, neutrons;
    bool protonsRight, neutronsRight;
};

class NucleusChecks : public NucleusBuilder, public ::testing::WithParamInterface<NucleusCase> {};

} // namespace

TEST_F(NucleusBuilder, OpensWithBothPilesFullAndAnElementOfTheFirstEightChosen)
{
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
        SCOPED_TRACE(seed);
        ql::setFixedSeed(seed);
        Nucleusmaker& page = open();
        EXPECT_EQ(page.Caption(), QStringLiteral("Atomic Structure"));
        EXPECT_EQ(page.BackColor(), ql::RGB(255, 255, 255));
        int chosen = -1;
        for (int16_t i = 0; i < 10; ++i)
            if (page.option(QStringLiteral("Option1"), i).Value())
                chosen = i;
        ASSERT_GE(chosen, 0);
        EXPECT_LT(chosen, 8) << "fluorine and neon are never drawn";
        EXPECT_FALSE(shown(page, QStringLiteral("Option1"), 8));
        EXPECT_FALSE(shown(page, QStringLiteral("Option1"), 9));
        for (int16_t i = 0; i <= 12; ++i) {
            EXPECT_TRUE(at(proton(page, i), 2160, 7800));
            EXPECT_TRUE(at(neutron(page, i), 2880, 7800));
            EXPECT_TRUE(proton(page, i).Visible());
        }
        EXPECT_FALSE(page.hasControl(QStringLiteral("Image1"), 13));
        EXPECT_FALSE(protonVerdict(page).Visible());
        EXPECT_FALSE(neutronVerdict(page).Visible());
        Pupil(page).click(page.label(QStringLiteral("Label3"), page.nav().menu));
        settle();
    }
}

TEST_F(NucleusBuilder, ChoosingAnElementShowsItsNumbersAndInstruction)
{
    Nucleusmaker& page = open();
    choose(page, 5);
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 10).Caption(), QStringLiteral("C"));
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 11).Caption(), QStringLiteral("12"));
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 12).Caption(), QStringLiteral("6"));
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 0).Caption(),
              QStringLiteral("Drag and drop the sub-atomic particles from the particle bank to make the nucleus of an atom of carbon."));
    choose(page, 7);
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 10).Caption(), QStringLiteral("O"));
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 11).Caption(), QStringLiteral("16"));
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 12).Caption(), QStringLiteral("8"));
}

TEST_P(NucleusChecks, CountsOnlyParticlesOnSlots)
{
    const NucleusCase& c = GetParam();
    Nucleusmaker& page = open();
    choose(page, c.option);
    addParticles(page, kProtonPile, c.protons);
    addParticles(page, kNeutronPile, c.neutrons);
    // One more of each beside the circle: not counted.
    dragTo(page, kProtonPile, 11000, 8000);
    dragTo(page, kNeutronPile, 11000, 8700);
    pressButton(page, 1);
    ASSERT_TRUE(protonVerdict(page).Visible());
    ASSERT_TRUE(neutronVerdict(page).Visible());
    EXPECT_EQ(protonVerdict(page).Caption(), c.protonsRight ? QStringLiteral("correct number of protons") : QStringLiteral("wrong number of protons"));
    EXPECT_EQ(neutronVerdict(page).Caption(), c.neutronsRight ? QStringLiteral("correct number of neutrons") : QStringLiteral("wrong number of neutrons"));
    EXPECT_TRUE(c.protonsRight ? lightBlue(protonVerdict(page)) : lightRed(protonVerdict(page)));
    EXPECT_TRUE(c.neutronsRight ? lightBlue(neutronVerdict(page)) : lightRed(neutronVerdict(page)));
}

INSTANTIATE_TEST_SUITE_P(Elements, NucleusChecks,
                         ::testing::Values(NucleusCase{0, "hydrogen, empty", 0, 0, false, true},
                                           NucleusCase{0, "hydrogen", 1, 0, true, true},
                                           NucleusCase{1, "helium", 2, 2, true, true},
                                           NucleusCase{5, "carbon", 6, 6, true, true},
                                           NucleusCase{7, "oxygen, a neutron short", 8, 7, true, false},
                                           NucleusCase{2, "lithium, a proton too many", 4, 4, false, true},
                                           NucleusCase{3, "beryllium", 4, 5, true, true}),
                         [](const auto& info) { return std::string("case") + std::to_string(info.index); });

TEST_F(NucleusBuilder, ALandedParticleIsFixedUntilStartAgain)
{
    Nucleusmaker& page = open();
    choose(page, 5);
    // Dropped with its corner on slot 5's corner (7680, 6000).
    dragTo(page, kProtonPile, 7680, 6000);
    ql::Image& landed = proton(page, 12); // the copy on top of the pile
    ASSERT_TRUE(at(landed, 7680, 6000));
    EXPECT_FALSE(landed.Enabled());
    // A pupil tries to drag it out again: it stays.
    dragTo(page, centre(7680, 6000), 10995, 3000);
    EXPECT_TRUE(at(landed, 7680, 6000));
    // Another particle dropped on the same place goes to the nearest other free slot: slot 4
    // (7200, 6000) and slot 9 (7680, 6480) are as near as 1 (7680, 5520); the highest wins.
    dragTo(page, kNeutronPile, 7680, 6000);
    EXPECT_TRUE(at(neutron(page, 12), 7680, 6480));

    pressButton(page, 4);
    for (int16_t i = 0; i <= 12; ++i) {
        EXPECT_TRUE(at(proton(page, i), 2160, 7800));
        EXPECT_TRUE(at(neutron(page, i), 2880, 7800));
        EXPECT_TRUE(proton(page, i).Enabled());
        EXPECT_TRUE(neutron(page, i).Enabled());
    }
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 10).Caption(), QStringLiteral("C")) << "the element stays";
    pressButton(page, 1);
    EXPECT_EQ(protonVerdict(page).Caption(), QStringLiteral("wrong number of protons")) << "the board is empty again";
}

TEST_F(NucleusBuilder, AParticleOffTheCircleSquareStaysWhereItFellAndStaysMovable)
{
    Nucleusmaker& page = open();
    // Right edge of the circle's square is 6600 + 3135 = 9735: a piece starting there only
    // touches it.
    dragTo(page, kProtonPile, 9735, 6000);
    ql::Image& p = proton(page, 12);
    EXPECT_TRUE(at(p, 9735, 6000));
    EXPECT_TRUE(p.Enabled());
    // Dragged again, onto the option list.
    dragTo(page, centre(9735, 6000), 600, 1200);
    EXPECT_TRUE(at(p, 600, 1200));
    // Another one outside the window altogether: it stays there until Start Again.
    dragTo(page, kProtonPile, -1995, 12000);
    ql::Image& outside = proton(page, 11);
    EXPECT_TRUE(at(outside, -1995, 12000));
    pressButton(page, 4);
    EXPECT_TRUE(at(p, 2160, 7800));
    EXPECT_TRUE(at(outside, 2160, 7800));
}

TEST_F(NucleusBuilder, AParticleWithOnlyItsCornerOverTheSquareLandsOnTheNearestSlot)
{
    Nucleusmaker& page = open();
    // Overlapping the square's top-right corner by 15 twips each way, outside the drawn circle.
    dragTo(page, kProtonPile, 9720, 4455);
    EXPECT_TRUE(at(proton(page, 12), 8640, 5520)) << "slot 3";
    // Left of the square by one edge exactly: off.
    dragTo(page, kNeutronPile, 6120, 6000);
    EXPECT_TRUE(at(neutron(page, 12), 6120, 6000));
    EXPECT_TRUE(neutron(page, 12).Enabled());
}

TEST_F(NucleusBuilder, WithEverySlotTakenAParticleStaysWhereReleased)
{
    Nucleusmaker& page = open();
    choose(page, 7);
    addParticles(page, kProtonPile, 10);
    addParticles(page, kNeutronPile, 10);
    dragTo(page, kProtonPile, kInsideLeft + 15, kInsideTop + 30);
    ql::Image& extra = proton(page, 2);
    EXPECT_TRUE(at(extra, kInsideLeft + 15, kInsideTop + 30));
    EXPECT_TRUE(extra.Enabled());
    pressButton(page, 1);
    EXPECT_EQ(protonVerdict(page).Caption(), QStringLiteral("wrong number of protons")) << "10 on slots, not 11";
    EXPECT_EQ(neutronVerdict(page).Caption(), QStringLiteral("wrong number of neutrons"));
    // It can still be dragged away.
    dragTo(page, centre(kInsideLeft + 15, kInsideTop + 30), 10995, 3000);
    EXPECT_TRUE(at(extra, 10995, 3000));
}

TEST_F(NucleusBuilder, EveryDropChoiceAndStartAgainHidesTheVerdicts)
{
    Nucleusmaker& page = open();
    choose(page, 0);
    const std::function<void()> actions[] = {
        [&] { dragTo(page, kProtonPile, 10995, 3000); },
        [&] { choose(page, 1); },
        [&] { pressButton(page, 4); },
    };
    for (const auto& act : actions) {
        pressButton(page, 1);
        ASSERT_TRUE(protonVerdict(page).Visible());
        act();
        EXPECT_FALSE(protonVerdict(page).Visible());
        EXPECT_FALSE(neutronVerdict(page).Visible());
    }
}

TEST_F(NucleusBuilder, OnlyTheLeftButtonAloneDragsAParticle)
{
    Nucleusmaker& page = open();
    const float x = float(kProtonPile.x()), y = float(kProtonPile.y());
    Pupil(page).drag(x, y, 10995, 3000, Qt::RightButton);
    EXPECT_TRUE(at(proton(page, 12), 2160, 7800)) << "the right button";
    Pupil both(page);
    both.press(x, y, Qt::LeftButton);
    both.press(x, y, Qt::RightButton);
    both.moveTo(8100, 6300);
    both.release(8100, 6300, Qt::RightButton);
    both.release(8100, 6300, Qt::LeftButton);
    EXPECT_TRUE(at(proton(page, 12), 2160, 7800)) << "left and right together";
    EXPECT_TRUE(proton(page, 12).Enabled());
}

// The left button drags a proton into the nucleus; another button pressed and let go there
// drops it: it lands and is fixed. The left button held on and let go elsewhere moves it no
// more and lands it nowhere else.
TEST_F(NucleusBuilder, AParticleLandedByAnotherButtonIgnoresTheRestOfTheDrag)
{
    struct Case {
        const char* what;
        Qt::MouseButton other;
        QPointF leftLetGo;
    };
    const Case cases[] = {
        {"right, let go beside the nucleus", Qt::RightButton, centre(10995, 2985)},
        {"middle, let go beside the nucleus", Qt::MiddleButton, centre(10995, 2985)},
        {"right, let go on another part of the nucleus", Qt::RightButton, centre(8640, 6960)},
        {"middle, let go on another part of the nucleus", Qt::MiddleButton, centre(8640, 6960)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Nucleusmaker& page = open();
        choose(page, 0); // hydrogen: one proton, no neutron
        Pupil pupil(page);
        const float inX = kInsideLeft + 240, inY = kInsideTop + 240;
        pupil.moveTo(float(kProtonPile.x()), float(kProtonPile.y()));
        pupil.press(float(kProtonPile.x()), float(kProtonPile.y()));
        pupil.moveTo(inX, inY);
        pupil.press(inX, inY, c.other);
        pupil.release(inX, inY, c.other);
        ql::Image& landed = proton(page, 12);
        ASSERT_FALSE(landed.Enabled()) << "landed by the other button's release";
        const float left = landed.Left(), top = landed.Top();
        for (int step = 1; step <= 4; ++step)
            pupil.moveTo(inX + float(c.leftLetGo.x() - inX) * float(step) / 4, inY + float(c.leftLetGo.y() - inY) * float(step) / 4);
        pupil.release(float(c.leftLetGo.x()), float(c.leftLetGo.y()));
        EXPECT_TRUE(at(landed, left, top)) << "moved to " << landed.Left() << "," << landed.Top();
        int marked = 0;
        for (int16_t state : page.SlotState)
            marked += state != 0;
        EXPECT_EQ(marked, 1);
        pressButton(page, 1);
        EXPECT_EQ(protonVerdict(page).Caption(), QStringLiteral("correct number of protons"));
        pupil.click(page.label(QStringLiteral("Label3"), page.nav().menu));
        settle();
    }
}

TEST_F(NucleusBuilder, ADraggedParticleComesToTheFrontAndARightButtonMoveRaisesWithoutMoving)
{
    Nucleusmaker& page = open();
    // Two protons beside the circle, the second lying half over the first.
    dragTo(page, kProtonPile, 10995, 2985);
    dragTo(page, kProtonPile, 11235, 2985);
    ql::Image& first = proton(page, 12);
    ql::Image& second = proton(page, 11);
    ASSERT_TRUE(at(first, 10995, 2985));
    ASSERT_TRUE(at(second, 11235, 2985));
    const QPointF overlap(11355, 3225);
    // The one dragged last lies on top: a press where they overlap takes it.
    dragTo(page, overlap, 12000, 1500);
    EXPECT_TRUE(at(second, 12000, 1500));
    dragTo(page, centre(12000, 1500), 11235, 2985);
    ASSERT_TRUE(at(second, 11235, 2985));
    // The right button over the uncovered half of the first: raised, not moved.
    Pupil pupil(page);
    pupil.press(11100, 3225, Qt::RightButton);
    pupil.moveTo(11115, 3225);
    pupil.moveTo(9000, 3000);
    pupil.release(9000, 3000, Qt::RightButton);
    EXPECT_TRUE(at(first, 10995, 2985));
    // Now a press where they overlap takes the first.
    dragTo(page, overlap, 12000, 1500);
    EXPECT_TRUE(at(first, 12000, 1500));
    EXPECT_TRUE(at(second, 11235, 2985));
}
