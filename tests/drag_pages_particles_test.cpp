// The five particle-table exercises (pages 63, 66, 67, 72 and 73): their tables, their
// cards, scoring by text where answers repeat, and the drop windows their geometry makes.
#include "board_rules.h"
#include "drag_fixture.h"

#include "exercises/drag/dragmatchpage.h"
#include "frame/course.h"
#include "platform/color.h"
#include "platform/picture.h"

#include <cmath>
#include <map>

using namespace quillon;
using namespace testing_quillon;

namespace {

struct TablePage {
    int number;
    const char* windowClass;
    const char* chapter;
};

const std::vector<TablePage>& tablePages()
{
    static const std::vector<TablePage> pages = {
        {63, "subatomic", "Atomic Structure"},
        {66, "atomicmass", "Atomic Structure"},
        {67, "atomicneutrons", "Atomic Structure"},
        {72, "atomicactivity", "Electron Shells"},
        {73, "Shellstable", "Electron Shells"},
    };
    return pages;
}

const QString kButtons = QStringLiteral("Label3");

class ParticleTable : public DragPageTest {
protected:
    DragMatchPage& open(int number) { return openDrag(number); }


    // The pupil drags the card so that its corner ends a little inside the target's corner.
    static void dragOnto(DragMatchPage& p, int16_t card, const ql::Label& target)
    {
        const ql::Label& c = p.AnswerCard(card);
        const QPointF from = freePointOn(p, card);
        Pupil(p).drag(float(from.x()), float(from.y()), target.Left() + 75 + c.Width() / 2, target.Top() + 45 + c.Height() / 2);
    }

    // The card's corner put exactly at (left, top), then pressed and released where it lies.
    static void dropAt(DragMatchPage& p, int16_t card, float left, float top)
    {
        p.AnswerCard(card).Move(left, top);
        const QPointF pt = freePointOn(p, card);
        Pupil(p).click(float(pt.x()), float(pt.y()));
    }

    static bool on(const ql::Label& a, const ql::Label& b) { return a.Left() == b.Left() && a.Top() == b.Top(); }
};

class EachParticleTable : public ParticleTable, public ::testing::WithParamInterface<TablePage> {};

} // namespace

TEST_P(EachParticleTable, LoadsWithTheAnswersOnTheCardsAndTheTableEmpty)
{
    const TablePage& t = GetParam();
    ItemCount.reset();
    DragMatchPage& page = open(t.number);
    EXPECT_EQ(page.className(), QString::fromLatin1(t.windowClass));
    EXPECT_EQ(page.Caption(), QString::fromLatin1(t.chapter));
    EXPECT_EQ(page.BackColor(), ql::RGB(128, 128, 255));
    EXPECT_EQ(page.image(QStringLiteral("Image10")).picture(), ql::LoadPicture(QStringLiteral("Images\\bluebuttons0.jpg")));
    EXPECT_EQ(ItemCount, 9);
    const DragBoard* board = dragBoardOf(page.className());
    ASSERT_TRUE(board);
    for (int16_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // Card i carries box i's answer.
        EXPECT_EQ(page.AnswerCard(i).Caption(), QString::fromLatin1(board->answers[size_t(i)]));
        EXPECT_TRUE(page.TargetBox(i).Caption().isEmpty());
        EXPECT_TRUE(page.TargetBox(i).Visible());
        EXPECT_EQ(page.TargetBox(i).BackStyle(), 0);
        EXPECT_TRUE(on(page.AnswerCard(i), page.HomeSlot(i)));
        EXPECT_EQ(page.HomeSlot(i).Width(), page.AnswerCard(i).Width());
        EXPECT_EQ(page.TargetBox(i).Width(), page.AnswerCard(i).Width()) << "each card is as large as its box";
    }
    EXPECT_TRUE(page.label(kButtons, 1).Visible());
    EXPECT_EQ(page.label(kButtons, 1).Caption(), QStringLiteral("Start Again"));
    EXPECT_FALSE(page.CheckScoreButton().Visible());
    EXPECT_FALSE(page.ScoreLabel().Visible());
    EXPECT_EQ(&page.ScoreLabel(), &page.label(QStringLiteral("Label5")));
    EXPECT_FALSE(page.hasControl(kButtons, 3));
}

TEST_P(EachParticleTable, FilledCorrectlyItScoresNineOutOfNine)
{
    const TablePage& t = GetParam();
    DragMatchPage& page = open(t.number);
    for (int16_t i = 0; i < 9; ++i) {
        EXPECT_FALSE(page.CheckScoreButton().Visible()) << "with " << i << " boxes filled";
        dragOnto(page, i, page.TargetBox(i));
        ASSERT_TRUE(on(page.AnswerCard(i), page.TargetBox(i))) << i;
    }
    EXPECT_TRUE(page.CheckScoreButton().Visible());
    Pupil(page).click(page.CheckScoreButton());
    EXPECT_TRUE(page.ScoreLabel().Visible());
    EXPECT_EQ(page.ScoreLabel().Caption(), QStringLiteral("9 out of 9 correct"));
}

TEST_P(EachParticleTable, CardsLieAboveTheTableAndBelowTheBar)
{
    const TablePage& t = GetParam();
    DragMatchPage& page = open(t.number);
    // Every text, box and home slot of the page: a card over its centre takes the press.
    std::vector<ql::Label*> beneath;
    for (ql::Control* c : page.controls()) {
        if (c->Visible() && c->kind() == ql::Kind::Label && (c->name() == QLatin1String("Label7") || c->name() == QLatin1String("Label1") || c->name() == QLatin1String("Label4") ||
                                                                      c->key() == QLatin1String("Label3(1)")))
            beneath.push_back(static_cast<ql::Label*>(c));
    }
    ASSERT_GT(beneath.size(), 20u);
    ql::Label& card = page.AnswerCard(0);
    for (ql::Label* l : beneath) {
        SCOPED_TRACE(l->key().toStdString());
        // The pointer lies on whole pixels.
        const QPointF c = Pupil::centreOf(*l);
        const QPointF centre(std::round(c.x() / 15) * 15, std::round(c.y() / 15) * 15);
        card.Move(float(centre.x()) - card.Width() / 2 + 15, float(centre.y()) - card.Height() / 2 + 15);
        Pupil pupil(page);
        pupil.moveTo(float(centre.x()), float(centre.y()));
        pupil.press(float(centre.x()), float(centre.y()));
        pupil.moveTo(float(centre.x()) + 30, float(centre.y()));
        EXPECT_EQ(card.Left(), float(centre.x()) + 30 - card.Width() / 2) << "the card was not the one pressed";
        pupil.release(float(centre.x()) + 30, float(centre.y()));
    }
    // Over the bar's buttons the buttons take the press.
    for (int16_t b : {4, 5}) {
        const ql::Label& button = page.label(kButtons, b);
        const QPointF centre = Pupil::centreOf(button);
        card.Move(float(centre.x()) - 100, float(centre.y()) - 100);
        Pupil pupil(page);
        pupil.moveTo(float(centre.x()), float(centre.y()));
        pupil.press(float(centre.x()), float(centre.y()));
        pupil.moveTo(float(centre.x()) - 3000, float(centre.y()) - 3000);
        EXPECT_EQ(card.Left(), float(centre.x()) - 100) << "button " << b;
        // Let go away from the button: no click, the page stays.
        pupil.release(float(centre.x()) - 3000, float(centre.y()) - 3000);
    }
    EXPECT_TRUE(page.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(, EachParticleTable, ::testing::ValuesIn(tablePages()),
                         [](const ::testing::TestParamInfo<TablePage>& info) { return std::string(info.param.windowClass); });

TEST_F(ParticleTable, EqualAnswersAreInterchangeable)
{
    struct Case {
        int page;
        std::map<int16_t, int16_t> moved; // card -> box; every other card in its own box
        const char* score;
    };
    const Case cases[] = {
        // Both "1" cards on either proton or neutron mass, both "nucleus" cards on either nucleus box.
        {63, {{1, 2}, {2, 1}, {7, 8}, {8, 7}}, "9 out of 9 correct"},
        // A "1" card on the electron's mass box scores nothing there, nor "<<1" on the proton's.
        {63, {{1, 0}, {0, 1}}, "7 out of 9 correct"},
        {66, {{0, 3}, {3, 0}}, "9 out of 9 correct"},
        {66, {{6, 7}, {7, 6}}, "7 out of 9 correct"},
        {67, {{0, 3}, {3, 0}}, "9 out of 9 correct"},
        // Any "6" on any carbon box; the "26" and "92" pairs swapped.
        {72, {{0, 3}, {3, 6}, {6, 0}, {1, 7}, {7, 1}, {2, 8}, {8, 2}}, "9 out of 9 correct"},
        {72, {{4, 5}, {5, 4}}, "7 out of 9 correct"},
        {73, {{0, 3}, {3, 0}, {1, 4}, {4, 1}, {2, 5}, {5, 2}}, "9 out of 9 correct"},
        {73, {{6, 0}, {0, 6}}, "7 out of 9 correct"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        DragMatchPage& page = open(c.page);
        for (int16_t i = 0; i < 9; ++i) {
            const auto it = c.moved.find(i);
            dragOnto(page, i, page.TargetBox(it == c.moved.end() ? i : it->second));
        }
        ASSERT_TRUE(page.CheckScoreButton().Visible());
        Pupil(page).click(page.CheckScoreButton());
        EXPECT_EQ(page.ScoreLabel().Caption(), QString::fromLatin1(c.score));
        page.Unload();
        settle();
    }
}

TEST_F(ParticleTable, TwoEqualCardsOnOneBoxNeitherCompleteNorFillTheTable)
{
    // Both "nucleus" cards on the proton's position box: the neutron's box stays empty.
    DragMatchPage& page = open(63);
    for (int16_t i = 0; i < 9; ++i)
        dragOnto(page, i, page.TargetBox(i == 8 ? 7 : i));
    EXPECT_FALSE(page.CheckScoreButton().Visible());
    // Completed, then one "1" card moved onto the other: Check Score stays, the score drops.
    dragOnto(page, 7, page.TargetBox(8));
    ASSERT_TRUE(page.CheckScoreButton().Visible());
    dragOnto(page, 2, page.TargetBox(1));
    Pupil(page).click(page.CheckScoreButton());
    EXPECT_EQ(page.ScoreLabel().Caption(), QStringLiteral("8 out of 9 correct"));
}

TEST_F(ParticleTable, DropWindowsOfTheSubatomicTable)
{
    // Box 3 (8400, 3960, 1125 wide) and box 6 (10680, 3960, 2445 wide); rows 840 apart with
    // boxes 630 high, so the windows of boxes 0 (Top 3960) and 1 (Top 4800) overlap from
    // 4485 to 4590. The box tested first keeps the card: its corner is outside the other's
    // window, so a drop in the overlap ends in the upper box, the one with the lower index.
    struct Case {
        const char* what;
        int16_t card;
        float left, top;
        int16_t box; // -1: stays where let go
    };
    const Case cases[] = {
        {"word card near a number box", 6, 9400, 4260, 3},
        {"word card in both windows", 7, 9500, 3960, 3},
        {"word card past the number box's window", 8, 9525, 3960, 6},
        {"number card in the overlap of two rows", 4, 5520, 4540, 0},
        {"number card just below the upper row's window", 4, 5520, 4590, 1},
        {"number card just above the lower row's window", 4, 5520, 4485, 0},
        {"number card between two columns", 4, 6700, 3960, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragMatchPage& page = open(63);
        dropAt(page, c.card, c.left, c.top);
        const ql::Label& card = page.AnswerCard(c.card);
        if (c.box >= 0) {
            EXPECT_TRUE(on(card, page.TargetBox(c.box))) << card.Left() << ", " << card.Top();
        } else {
            EXPECT_EQ(card.Left(), c.left);
            EXPECT_EQ(card.Top(), c.top);
        }
        page.Unload();
        settle();
    }
}

TEST_F(ParticleTable, ACardBetweenTwoColumnsStaysWhereItWasLetGo)
{
    // Past the right edge of the box at 5520 and more than half a box before the one at 8400.
    for (float x : {6645.0f, 7000.0f, 7837.5f}) {
        DragMatchPage& page = open(66);
        dropAt(page, 4, x, 3360);
        EXPECT_EQ(page.AnswerCard(4).Left(), x);
        EXPECT_EQ(page.AnswerCard(4).Top(), 3360);
        page.Unload();
        settle();
    }
}

TEST_F(ParticleTable, StartAgainAndLeavingThePageBothSendTheCardsHome)
{
    DragMatchPage& page = open(72);
    for (int16_t i = 0; i < 9; ++i)
        dragOnto(page, i, page.TargetBox(static_cast<int16_t>(8 - i)));
    Pupil(page).click(page.CheckScoreButton());
    ASSERT_TRUE(page.ScoreLabel().Visible());
    Pupil(page).click(page.label(kButtons, 1));
    EXPECT_FALSE(page.ScoreLabel().Visible());
    EXPECT_FALSE(page.CheckScoreButton().Visible());
    for (int16_t i = 0; i < 9; ++i)
        EXPECT_TRUE(on(page.AnswerCard(i), page.HomeSlot(i))) << i;

    // Half done, then Next and Previous: the page loads afresh.
    dragOnto(page, 0, page.TargetBox(0));
    Pupil(page).click(page.label(kButtons, 5));
    settle();
    EXPECT_EQ(CurrentPage, 73);
    EXPECT_FALSE(page.isLoaded());
    ql::Form& next = PageForm(73);
    Pupil(next).click(next.label(kButtons, 4));
    settle();
    EXPECT_EQ(CurrentPage, 72);
    ASSERT_TRUE(page.isLoaded());
    EXPECT_TRUE(on(page.AnswerCard(0), page.HomeSlot(0)));
    EXPECT_EQ(page.AnswerCard(0).Left(), 9720);
}

TEST_F(ParticleTable, NavigationAndPointers)
{
    for (const TablePage& t : tablePages()) {
        SCOPED_TRACE(t.windowClass);
        DragMatchPage& page = open(t.number);
        Pupil pupil(page);
        pupil.hover(page.label(kButtons, 1));
        EXPECT_EQ(page.MouseIcon(), ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur")));
        pupil.moveTo(15000, 9600); // the bare window
        EXPECT_TRUE(page.MouseIcon().isEmpty());
        pupil.click(page.label(kButtons, 4));
        settle();
        EXPECT_EQ(CurrentPage, t.number - 1);
        EXPECT_FALSE(page.isLoaded());
        DragMatchPage& again = open(t.number);
        Pupil(again).click(again.label(kButtons, 0));
        settle();
        EXPECT_FALSE(again.isLoaded());
        EXPECT_EQ(CurrentPage, t.number);
    }
}
