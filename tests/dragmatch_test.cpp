// The drag-and-drop template: the drag under the pointer, the drop rule with its strict,
// asymmetric catch windows, the completion test, the scoring and the buttons, driven
// through the page's top-level window.
#include "drag_fixture.h"

#include "exercises/drag/dragmatchpage.h"
#include "frame/course.h"
#include "platform/picture.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace quillon;
using namespace testing_quillon;

namespace {

const QString kButtons = QStringLiteral("Label3");

// The atomic-mass table (page 66) as a fixture: nine cards in one row at Top 8040, 1320
// apart from Left 1800 (card i's home: 8 1800, 2 3120, 1 4440, 6 5760, 4 7080, 7 8400,
// 5 9720, 3 11040, 0 12360), boxes in three columns at 5520, 8400, 11280 and rows at 3360,
// 4680, 6000, all 1125 x 630. Answers: 8 19 79 8 20 118 16 39 197 (cards 0 and 3 equal).
constexpr int kAtomicMass = 66;

// The template under other "drag" settings, on the same content.
class LayoutPage : public DragMatchPage {
public:
    explicit LayoutPage(const QJsonObject& drag) : DragMatchPage(QStringLiteral("LayoutPage"), QStringLiteral("atomicmass"), drag) {}
};

QJsonObject atomicMassLayout(const char* scoring, const char* form)
{
    return {{"items", 9}, {"scoring", scoring}, {"scoreText", form}};
}

class DragMatch : public DragPageTest {
protected:
    DragMatchPage& open(int page = kAtomicMass) { return openDrag(page); }


    // Puts the card's corner exactly at (left, top), then presses and releases on it without
    // moving: the drop runs from exactly that place.
    static void dropAt(DragMatchPage& p, int16_t card, float left, float top)
    {
        p.AnswerCard(card).Move(left, top);
        const QPointF pt = freePointOn(p, card);
        Pupil(p).click(float(pt.x()), float(pt.y()));
    }

    // Drags the card with the pupil's left button so that its centre ends under (x, y).
    static void dragTo(DragMatchPage& p, int16_t card, float x, float y, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPointF from = freePointOn(p, card);
        Pupil(p).drag(float(from.x()), float(from.y()), x, y, b);
    }

    // Drags the card so that its corner ends a little inside the target's corner.
    static void dragOnto(DragMatchPage& p, int16_t card, const ql::Label& target)
    {
        const ql::Label& c = p.AnswerCard(card);
        dragTo(p, card, target.Left() + 90 + c.Width() / 2, target.Top() + 60 + c.Height() / 2);
    }

    static bool on(const ql::Label& a, const ql::Label& b) { return a.Left() == b.Left() && a.Top() == b.Top(); }
};

} // namespace

TEST(ScoreText, BothForms)
{
    struct Case {
        ScoreTextForm form;
        int score, total;
        const char* text;
    };
    const Case cases[] = {
        {ScoreTextForm::Correct, 5, 9, "5 out of 9 correct"},
        {ScoreTextForm::Correct, 0, 6, "0 out of 6 correct"},
        {ScoreTextForm::Correct, 9, 9, "9 out of 9 correct"},
        {ScoreTextForm::Scored, 5, 8, " 5 out of 8 scored "},
        {ScoreTextForm::Scored, 0, 6, " 0 out of 6 scored "},
        {ScoreTextForm::Scored, 6, 6, " 6 out of 6 scored "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scoreText(c.form, c.score, c.total), QString::fromLatin1(c.text));
}

// ---- the drag ----

TEST_F(DragMatch, CardCentreFollowsThePointerWhileTheLeftButtonIsHeld)
{
    DragMatchPage& page = open();
    const ql::Label& card = page.AnswerCard(4); // home 7080, 8040
    Pupil pupil(page);
    pupil.moveTo(7200, 8100);
    pupil.press(7200, 8100);
    // A move puts the card's centre under the pointer, from its stored place.
    pupil.moveTo(3000, 7500);
    EXPECT_EQ(card.Left(), 3000 - 562.5f);
    EXPECT_EQ(card.Top(), 7500 - 315.0f);
    // The card keeps the pointer after it has left the card's old place, over other
    // controls and out of the window: no bound.
    pupil.moveTo(-300, 12000);
    EXPECT_EQ(card.Left(), -300 - 562.5f);
    EXPECT_EQ(card.Top(), 12000 - 315.0f);
    // Released over nothing, out of the window: the drop runs and the card stays.
    pupil.release(-300, 12000);
    EXPECT_EQ(card.Left(), -862.5f);
    EXPECT_EQ(card.Top(), 11685.0f);
    // No longer captured: a move with no button does not move it.
    pupil.moveTo(6000, 6000);
    EXPECT_EQ(card.Left(), -862.5f);
}

TEST_F(DragMatch, ReleasedOverABoxTheCardJumpsIntoIt)
{
    DragMatchPage& page = open();
    dragOnto(page, 4, page.TargetBox(4));
    EXPECT_TRUE(on(page.AnswerCard(4), page.TargetBox(4)));
    EXPECT_EQ(page.AnswerCard(4).Left(), 8400);
    EXPECT_EQ(page.AnswerCard(4).Top(), 4680);
}

TEST_F(DragMatch, ReleasedOverNothingTheCardStaysWhereItWasLetGo)
{
    DragMatchPage& page = open();
    dragTo(page, 7, 7500, 1500); // over the instruction text, far from every box
    EXPECT_EQ(page.AnswerCard(7).Left(), 7500 - 562.5f);
    EXPECT_EQ(page.AnswerCard(7).Top(), 1500 - 315.0f);
}

TEST_F(DragMatch, OnlyTheLeftButtonAloneMovesACardButAnyReleaseDrops)
{
    DragMatchPage& page = open();
    ql::Label& card = page.AnswerCard(1);
    // The card lies inside box 1's window but not on it.
    card.Move(5600, 4700);
    const QPointF p = freePointOn(page, 1);
    Pupil pupil(page);

    // The right button: moves do not drag; its release runs the drop.
    pupil.moveTo(float(p.x()), float(p.y()));
    pupil.press(float(p.x()), float(p.y()), Qt::RightButton);
    pupil.moveTo(9000, 1500);
    EXPECT_EQ(card.Left(), 5600);
    pupil.release(9000, 1500, Qt::RightButton);
    EXPECT_TRUE(on(card, page.TargetBox(1)));

    // Left and right together move nothing; releasing the right one drops, and the left
    // button alone drags again.
    const QPointF q = freePointOn(page, 1);
    pupil.moveTo(float(q.x()), float(q.y()));
    pupil.press(float(q.x()), float(q.y()), Qt::LeftButton);
    pupil.press(float(q.x()), float(q.y()), Qt::RightButton);
    pupil.moveTo(9000, 1500);
    EXPECT_TRUE(on(card, page.TargetBox(1)));
    card.Move(5600, 4700);
    pupil.release(9000, 1500, Qt::RightButton);
    EXPECT_TRUE(on(card, page.TargetBox(1))) << "the drop ran on the right button's release";
    pupil.moveTo(9000, 1500);
    EXPECT_EQ(card.Left(), 9000 - 562.5f);
    pupil.release(9000, 1500, Qt::LeftButton);
    EXPECT_EQ(card.Left(), 9000 - 562.5f);
}

TEST_F(DragMatch, HandPointerOverACardWithNoButtonHeld)
{
    DragMatchPage& page = open();
    Pupil pupil(page);
    const QPointF p = freePointOn(page, 2);
    pupil.moveTo(float(p.x()), float(p.y()));
    EXPECT_EQ(page.MouseIcon(), ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur")));
    EXPECT_EQ(page.AnswerCard(2).Left(), 3120) << "a move without a button does not drag";
    pupil.moveTo(14000, 7500); // the bare window
    EXPECT_TRUE(page.MouseIcon().isEmpty());
}

TEST_F(DragMatch, ACardOnABoxOrAHomeSlotCanBeDraggedAgain)
{
    DragMatchPage& page = open();
    dragOnto(page, 0, page.TargetBox(0));
    ASSERT_TRUE(on(page.AnswerCard(0), page.TargetBox(0)));
    dragOnto(page, 0, page.TargetBox(3));
    EXPECT_TRUE(on(page.AnswerCard(0), page.TargetBox(3)));
    dragOnto(page, 0, page.HomeSlot(0));
    EXPECT_TRUE(on(page.AnswerCard(0), page.HomeSlot(0)));
}

TEST_F(DragMatch, TheBarAndItsButtonsLieAboveTheCards)
{
    DragMatchPage& page = open();
    const ql::Label& menu = page.label(kButtons, 0);
    page.AnswerCard(0).Move(menu.Left() - 200, menu.Top() - 50);
    Pupil(page).click(menu);
    settle();
    EXPECT_FALSE(page.isLoaded()) << "the click reached Menu, not the card beneath";
}

// ---- the drop rule ----

TEST_F(DragMatch, SnapWindowsAreStrictAndAsymmetric)
{
    // Box 4 at 8400, 4680 and home slot 8 (card 8's) at 1800, 8040, both 1125 x 630: the
    // window runs from half a slot left of and above the corner to a whole slot right of
    // and below it, bounds excluded.
    struct Case {
        const char* what;
        bool box;
        int16_t index;
        float dx, dy;
        bool snaps;
    };
    const Case cases[] = {
        {"left bound", true, 4, -562.5f, 0, false},
        {"half a twip inside the left bound", true, 4, -562.0f, 0, true},
        {"right bound", true, 4, 1125, 0, false},
        {"half a twip inside the right bound", true, 4, 1124.5f, 0, true},
        {"top bound", true, 4, 0, -315, false},
        {"half a twip inside the top bound", true, 4, 0, -314.5f, true},
        {"bottom bound", true, 4, 0, 630, false},
        {"half a twip inside the bottom bound", true, 4, 0, 629.5f, true},
        {"inside corner", true, 4, 1124.5f, 629.5f, true},
        {"slot left bound", false, 8, -562.5f, 0, false},
        {"slot half a twip inside left", false, 8, -562.0f, 0, true},
        {"slot top bound", false, 8, 0, -315, false},
        {"slot half a twip inside top", false, 8, 0, -314.5f, true},
        {"slot bottom bound", false, 8, 0, 630, false},
        {"slot half a twip inside bottom", false, 8, 0, 629.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragMatchPage& page = open();
        const ql::Label& target = c.box ? page.TargetBox(c.index) : page.HomeSlot(c.index);
        const int16_t card = 8; // its own slot lies at the left end of the row
        const float x = target.Left() + c.dx, y = target.Top() + c.dy;
        dropAt(page, card, x, y);
        if (c.snaps) {
            EXPECT_TRUE(on(page.AnswerCard(card), target));
        } else {
            EXPECT_EQ(page.AnswerCard(card).Left(), x);
            EXPECT_EQ(page.AnswerCard(card).Top(), y);
        }
        page.Unload();
    }
}

TEST_F(DragMatch, AtTheRightEndOfTheRowTheLastSlotsRightBoundIsStrict)
{
    DragMatchPage& page = open();
    const ql::Label& slot = page.HomeSlot(0); // 12360, the last of the row
    dropAt(page, 0, slot.Left() + 1125, slot.Top());
    EXPECT_EQ(page.AnswerCard(0).Left(), 13485);
    dropAt(page, 0, slot.Left() + 1124.5f, slot.Top());
    EXPECT_TRUE(on(page.AnswerCard(0), slot));
}

TEST_F(DragMatch, ACardLetGoWithoutMovingStaysOnItsHomeSlot)
{
    DragMatchPage& page = open();
    const QPointF p = freePointOn(page, 5);
    Pupil(page).click(float(p.x()), float(p.y()));
    EXPECT_TRUE(on(page.AnswerCard(5), page.HomeSlot(5)));
    EXPECT_EQ(page.AnswerCard(5).Left(), 9720);
}

TEST_F(DragMatch, OverlappingHomeSlotsTheLowerIndexWins)
{
    // Neighbouring slots 1320 apart with windows 1687.5 wide overlap by 367.5 twips. The
    // slot with the lower index is tested first; its corner lies outside the other's window.
    struct Case {
        float x;
        int16_t lowerSlot;
    };
    const Case cases[] = {
        {2700, 2}, // slots 8 (1800) and 2 (3120): the right one has the lower index
        {5300, 1}, // slots 1 (4440) and 6 (5760): the left one has the lower index
        {12000, 0}, // slots 3 (11040) and 0 (12360)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        DragMatchPage& page = open();
        dropAt(page, 4, c.x, 8100);
        EXPECT_TRUE(on(page.AnswerCard(4), page.HomeSlot(c.lowerSlot)));
        page.Unload();
    }
}

TEST_F(DragMatch, OverlappingBoxesTheFirstHitHoldsUnlessItsCornerLiesInALaterWindow)
{
    DragMatchPage& page = open();
    // Box 3 moved down so the boxes 0 (5520, 3360) and 3 overlap and box 0's corner lies
    // inside box 3's window: the card first jumps into box 0, then on into box 3.
    page.TargetBox(3).Move(5700, 3500);
    dropAt(page, 7, 5600, 3600);
    EXPECT_TRUE(on(page.AnswerCard(7), page.TargetBox(3)));

    // Box 3 further off: box 0's corner lies outside its window, so box 0 holds the card
    // even where the card also lay in box 3's window.
    page.TargetBox(3).Move(5900, 3700);
    dropAt(page, 7, 5800, 3600);
    EXPECT_TRUE(on(page.AnswerCard(7), page.TargetBox(0)));

    // Box i is followed by home slot i: a slot whose window holds the box's corner takes
    // the card from the box.
    page.TargetBox(3).Move(8400, 3360);
    page.HomeSlot(3).Move(8300, 3300);
    dropAt(page, 7, 8450, 3400);
    EXPECT_TRUE(on(page.AnswerCard(7), page.HomeSlot(3)));
}

// ---- completion and scoring ----

TEST_F(DragMatch, CheckScoreShowsOnceEveryBoxHoldsACardAndStays)
{
    DragMatchPage& page = open();
    ql::Label& check = page.CheckScoreButton();
    for (int16_t i = 0; i < 9; ++i) {
        EXPECT_FALSE(check.Visible()) << "before card " << i;
        dragOnto(page, i, page.TargetBox(i));
    }
    EXPECT_TRUE(check.Visible());
    // Taking a card off again leaves it showing.
    dragOnto(page, 4, page.HomeSlot(4));
    EXPECT_TRUE(check.Visible());
}

TEST_F(DragMatch, TwoCardsOnOneBoxDoNotCompleteTheTable)
{
    // Two cards on one box leave another box empty: Check Score stays hidden.
    DragMatchPage& page = open();
    for (int16_t i = 0; i < 9; ++i)
        dragOnto(page, i, page.TargetBox(i == 4 ? 1 : i));
    EXPECT_FALSE(page.CheckScoreButton().Visible());
    dragOnto(page, 1, page.TargetBox(4)); // the upper of the two cards
    EXPECT_TRUE(page.CheckScoreButton().Visible());
}

TEST_F(DragMatch, ScoringByCaptionCountsEachBoxOnce)
{
    // Cards 0 and 3 both read "8". With the table full, one "8" is moved onto the other:
    // that box scores once and the emptied box nothing.
    DragMatchPage& page = open();
    for (int16_t i = 0; i < 9; ++i)
        dragOnto(page, i, page.TargetBox(i));
    Pupil(page).click(page.CheckScoreButton());
    EXPECT_EQ(page.ScoreLabel().Caption(), QStringLiteral("9 out of 9 correct"));
    dragOnto(page, 3, page.TargetBox(0));
    Pupil(page).click(page.CheckScoreButton());
    EXPECT_EQ(page.ScoreLabel().Caption(), QStringLiteral("8 out of 9 correct"));
}

TEST_F(DragMatch, EqualCardsSwappedScoreByCaptionButNotByIndex)
{
    struct Case {
        const char* scoring;
        const char* form;
        const char* full;
        const char* swapped;
    };
    const Case cases[] = {
        {"caption", "correct", "9 out of 9 correct", "9 out of 9 correct"},
        {"index", "scored", " 9 out of 9 scored ", " 7 out of 9 scored "},
    };
    for (const Case& c : cases) {
        LayoutPage page(atomicMassLayout(c.scoring, c.form));
        page.Show();
        for (int16_t i = 0; i < 9; ++i)
            dragOnto(page, i, page.TargetBox(i));
        Pupil(page).click(page.CheckScoreButton());
        EXPECT_EQ(page.ScoreLabel().Caption(), QString::fromLatin1(c.full));
        // The two "8" cards exchanged.
        dragOnto(page, 0, page.HomeSlot(0));
        dragOnto(page, 3, page.TargetBox(0));
        dragOnto(page, 0, page.TargetBox(3));
        Pupil(page).click(page.CheckScoreButton());
        EXPECT_EQ(page.ScoreLabel().Caption(), QString::fromLatin1(c.swapped));
        page.Unload();
        settle();
    }
}

TEST_F(DragMatch, NoCardRightScoresZeroInBothForms)
{
    struct Case {
        const char* form;
        const char* text;
    };
    for (const Case& c : {Case{"correct", "0 out of 9 correct"}, Case{"scored", " 0 out of 9 scored "}}) {
        LayoutPage page(atomicMassLayout("index", c.form));
        page.Show();
        // Each card in the box of the next index: every box full, none right (cards 0 and
        // 3 read the same but lie in boxes 1 and 4).
        for (int16_t i = 0; i < 9; ++i)
            dragOnto(page, i, page.TargetBox(static_cast<int16_t>((i + 1) % 9)));
        Pupil(page).click(page.CheckScoreButton());
        EXPECT_TRUE(page.ScoreLabel().Visible());
        EXPECT_EQ(page.ScoreLabel().Caption(), QString::fromLatin1(c.text));
        page.Unload();
        settle();
    }
}

TEST_F(DragMatch, ADropHidesTheScoreAndStartAgainSendsEveryCardHome)
{
    DragMatchPage& page = open();
    QStringList captions;
    for (int16_t i = 0; i < 9; ++i) {
        captions << page.AnswerCard(i).Caption();
        dragOnto(page, static_cast<int16_t>(8 - i), page.TargetBox(i));
    }
    Pupil(page).click(page.CheckScoreButton());
    ASSERT_TRUE(page.ScoreLabel().Visible());
    // Moving a card over the page keeps the score; letting it go hides it.
    const QPointF p = freePointOn(page, 2);
    Pupil pupil(page);
    pupil.moveTo(float(p.x()), float(p.y()));
    EXPECT_TRUE(page.ScoreLabel().Visible());
    pupil.press(float(p.x()), float(p.y()));
    pupil.release(float(p.x()), float(p.y()));
    EXPECT_FALSE(page.ScoreLabel().Visible());

    Pupil(page).click(page.CheckScoreButton());
    Pupil(page).click(page.label(kButtons, 1));
    EXPECT_FALSE(page.ScoreLabel().Visible());
    EXPECT_FALSE(page.CheckScoreButton().Visible());
    for (int16_t i = 0; i < 9; ++i) {
        EXPECT_TRUE(on(page.AnswerCard(i), page.HomeSlot(i))) << i;
        EXPECT_EQ(page.AnswerCard(i).Caption(), captions[i]);
    }
}

TEST_F(DragMatch, AScoreThatHidesOnCardMovesHidesWithNoButtonHeld)
{
    QJsonObject l = atomicMassLayout("index", "correct");
    l.insert(QStringLiteral("scoreHides"), QStringLiteral("cardMove"));
    LayoutPage page(l);
    page.Show();
    for (int16_t i = 0; i < 9; ++i)
        dragOnto(page, i, page.TargetBox(i));
    Pupil pupil(page);
    pupil.click(page.CheckScoreButton());
    ASSERT_TRUE(page.ScoreLabel().Visible());
    pupil.hover(page.AnswerCard(3));
    EXPECT_FALSE(page.ScoreLabel().Visible());
    // A drop alone does not hide it on such a page.
    pupil.click(page.CheckScoreButton());
    const QPointF p = freePointOn(page, 3);
    pupil.press(float(p.x()), float(p.y()));
    pupil.release(float(p.x()), float(p.y()));
    EXPECT_TRUE(page.ScoreLabel().Visible());
}

// ---- set-up and the item count ----

TEST_F(DragMatch, SetUpMovesTheAnswersOntoTheCardsAndEmptiesTheBoxes)
{
    DragMatchPage& page = open();
    const QStringList answers = {"8", "19", "79", "8", "20", "118", "16", "39", "197"};
    EXPECT_EQ(ItemCount, 9);
    for (int16_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page.AnswerCard(i).Caption(), answers[i]);
        EXPECT_TRUE(page.TargetBox(i).Caption().isEmpty());
        EXPECT_EQ(page.TargetBox(i).BackStyle(), 0);
        EXPECT_TRUE(page.TargetBox(i).Visible());
        EXPECT_TRUE(page.AnswerCard(i).Visible());
        EXPECT_TRUE(page.HomeSlot(i).Visible());
        EXPECT_TRUE(on(page.AnswerCard(i), page.HomeSlot(i)));
        EXPECT_EQ(page.HomeSlot(i).Width(), page.AnswerCard(i).Width());
        EXPECT_EQ(page.HomeSlot(i).Height(), page.AnswerCard(i).Height());
    }
    EXPECT_FALSE(page.CheckScoreButton().Visible());
    EXPECT_FALSE(page.ScoreLabel().Visible());
}

TEST_F(DragMatch, APageWithItsOwnCountLeavesItemCountAlone)
{
    ItemCount = 4;
    LayoutPage page({{"items", 9}, {"ownItemCount", true}});
    page.Show();
    EXPECT_EQ(ItemCount, 4);
    EXPECT_EQ(page.FormItemCount, 9);
    // Its own count bounds the loops: the completion needs all nine boxes.
    for (int16_t i = 0; i < 8; ++i)
        dragOnto(page, i, page.TargetBox(i));
    EXPECT_FALSE(page.CheckScoreButton().Visible());
    dragOnto(page, 8, page.TargetBox(8));
    EXPECT_TRUE(page.CheckScoreButton().Visible());
    Pupil(page).click(page.CheckScoreButton());
    EXPECT_EQ(page.ScoreLabel().Caption(), QStringLiteral("9 out of 9 correct"));
    page.Unload();
}

// ---- the "drag" object ----

TEST_F(DragMatch, AFaultyDragObjectIsRefusedNamingTheFileAndTheField)
{
    struct Case {
        const char* drag;
        const char* field;
    };
    const Case cases[] = {
        {R"({})", "items"},
        {R"({"items": 0})", "items"},
        {R"({"items": 9.5})", "items"},
        {R"({"items": 10})", "items"}, // the window has nine boxes, cards and slots
        {R"({"items": 9, "scoring": "text"})", "scoring"},
        {R"({"items": 9, "scoreText": 1})", "scoreText"},
        {R"({"items": 9, "scoreLabel": "Label99"})", "scoreLabel"},
        {R"({"items": 9, "background": "blue"})", "background"},
        {R"({"items": 9, "bar": "grey"})", "bar"},
        {R"({"items": 9, "hover": "glow"})", "hover"},
        {R"({"items": 9, "scoreHides": "never"})", "scoreHides"},
        {R"({"items": 9, "nav": 4})", "nav"},
        {R"({"items": 9, "nav": {"previous": -1}})", "nav.previous"},
        {R"({"items": 9, "nav": {"last": 6}})", "nav.last"},
        {R"({"items": 9, "newQuestion": 3})", "newQuestion"}, // no Label3(3) on this window
        {R"({"items": 9, "checkScore": null})", "checkScore"},
        {R"({"items": 9, "ownItemCount": "yes"})", "ownItemCount"},
        {R"({"items": 9, "scoreHide": "drop"})", "scoreHide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        const QJsonObject drag = QJsonDocument::fromJson(c.drag).object();
        try {
            LayoutPage page(drag);
            ADD_FAILURE() << "accepted";
        } catch (const ql::ContentError& e) {
            const std::string expected = std::string("atomicmass.json: drag.") + c.field + ": ";
            EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
        }
    }
}

TEST_F(DragMatch, HoveringAButtonHighlightsOnlyWhereTheLayoutSaysSo)
{
    for (const char* hover : {"hand", "highlight"}) {
        QJsonObject l = atomicMassLayout("index", "correct");
        l.insert(QStringLiteral("hover"), QLatin1String(hover));
        LayoutPage page(l);
        page.Show();
        ql::Label& startAgain = page.label(kButtons, 1);
        startAgain.setBackStyle(0);
        Pupil(page).hover(startAgain);
        EXPECT_EQ(page.MouseIcon(), ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur")));
        EXPECT_EQ(startAgain.BackStyle(), std::string(hover) == "highlight" ? 1 : 0);
        page.Unload();
        settle();
    }
}
