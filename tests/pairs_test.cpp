// The pairs card game of page 9, played through its window with the timers ticked by hand.
#include "pairs_fixture.h"

#include "frame/course.h"
#include "games/pairs.h"
#include "platform/content.h"
#include "platform/picture.h"

#include <algorithm>
#include <functional>
#include <random>
#include <set>

using namespace quillon;
using namespace testing_quillon;

namespace {

// Indices of the five buttons, used both by clickButton and as indices into the Label5 control
// array that the cursor test hovers.
const int16_t kMenu = 0, kShuffle = 1, kPrevious = 2, kNext = 3, kAnswer = 4;

// Gives the counter caption expected after n pairs are found. Entry 0 is empty, like the count
// caption of a fresh board, and every other entry keeps the leading blank the game writes.
QString pairsText(int n)
{
    static const char* texts[] = {"",
                                  " 1 pair found",
                                  " 2 pairs found",
                                  " 3 pairs found",
                                  " 4 pairs found",
                                  " 5 pairs found",
                                  " 6 pairs found",
                                  " 7 pairs found",
                                  " 8 pairs found",
                                  " 9 pairs found",
                                  " 10 pairs found",
                                  " 11 pairs found",
                                  " 12 pairs found"};
    // n indexes the table unchecked, so callers keep it within 0..12.
    return QString::fromLatin1(texts[n]);
}

} // namespace

// Steps the start-up by hand. Timer3 resets the board, Timer4 deals face up and starts the
// preview, Timer8 turns the cards down, and Timer7 runs alongside to hide the instruction once.
TEST_F(PairsTest, LoadResetsThenDealsThenPreviewsThenTurnsTheCardsDown)
{
    // open(false) leaves the start-up timers for the test to tick, so each stage can be checked
    // between ticks.
    open(false);
    EXPECT_EQ(page->Caption(), QStringLiteral("The Elements"));
    EXPECT_EQ(page->BackColor(), QColor(49, 135, 215));
    EXPECT_EQ(page->shape(QStringLiteral("Shape3")).BackColor(), QColor(128, 128, 255));
    // The deck is set up exactly once, bound to this window's handle, while the window caption is
    // still the default one.
    ASSERT_EQ(cardLibrary->count(QStringLiteral("InitializeDeck")), 1);
    EXPECT_EQ(cardLibrary->calls[0].window, page->hWnd());
    EXPECT_EQ(cardLibrary->calls[0].captionThen, QStringLiteral("Form1")) << "the deck starts before the page set-up";
    for (int k = 1; k <= 24; ++k)
        EXPECT_TRUE(numberShown(k) && !backShown(k) && !faceUp(k)) << "numbers only until the reset, card " << k;
    EXPECT_TRUE(running("Timer3"));
    EXPECT_TRUE(running("Timer7"));
    EXPECT_FALSE(running("Timer4"));

    // The reset hands over from Timer3 to Timer4 and leaves only the number labels, each captioned
    // with its own card number.
    tick("Timer3");
    EXPECT_FALSE(running("Timer3"));
    EXPECT_TRUE(running("Timer4"));
    for (int k = 1; k <= 24; ++k) {
        EXPECT_TRUE(numberShown(k)) << k;
        EXPECT_EQ(page->label(QStringLiteral("Label4"), static_cast<int16_t>(k)).Caption(), QString::number(k));
        EXPECT_FALSE(backShown(k) || faceUp(k) || covered(k)) << "the numbers stand on the bare window, card " << k;
    }

    // The deal shows every face. Sorting both lists compares the dealt texts with the 12 symbols
    // plus 12 names regardless of which card got which.
    tick("Timer4");
    EXPECT_FALSE(running("Timer4"));
    EXPECT_TRUE(running("Timer8"));
    QStringList dealt;
    for (int k = 1; k <= 24; ++k) {
        EXPECT_TRUE(faceUp(k)) << k;
        dealt << text(k);
    }
    QStringList expected;
    for (const auto& [symbol, name] : elements())
        expected << symbol << name;
    dealt.sort();
    expected.sort();
    EXPECT_EQ(dealt, expected) << "each of the 24 texts once";
    // One RemoveCard call per card, all with id 0 and this window, is the deal's trace; later
    // tests count these calls to tell whether a deal or an Answer ran.
    EXPECT_EQ(cardLibrary->count(QStringLiteral("RemoveCard")), 24);
    for (const auto& call : cardLibrary->calls)
        if (call.function == QStringLiteral("RemoveCard")) {
            EXPECT_EQ(call.id, 0);
            EXPECT_EQ(call.window, page->hWnd());
        }
    EXPECT_FALSE(page->label(QStringLiteral("Label2")).Visible());

    // The end of the preview turns every card back down with its number still shown, and brings up
    // the instruction with an empty count.
    tick("Timer8");
    EXPECT_FALSE(running("Timer8"));
    for (int k = 1; k <= 24; ++k)
        EXPECT_TRUE(backShown(k) && numberShown(k) && !faceUp(k)) << k;
    EXPECT_TRUE(page->label(QStringLiteral("Label2")).Visible());
    EXPECT_EQ(page->label(QStringLiteral("Label2")).Caption(), QStringLiteral("Click the cards to find matching pairs."));
    EXPECT_EQ(countText(), QString());

    // The instruction is hidden once, 10 s after the window opened; later previews show it for good.
    tick("Timer7");
    EXPECT_FALSE(running("Timer7"));
    EXPECT_FALSE(page->label(QStringLiteral("Label2")).Visible());
    // A second deal and preview run without Timer7, so nothing hides the instruction again.
    clickButton(kShuffle);
    tick("Timer4");
    tick("Timer8");
    EXPECT_TRUE(page->label(QStringLiteral("Label2")).Visible());
    EXPECT_FALSE(running("Timer7"));
}

TEST_F(PairsTest, CardsLieOnTheGridPitch)
{
    open();
    struct Case {
        int k;
        float left, top;
    };
    // Each column lies 1635 twips to the right of the last and each row 2100 twips lower. Card 6
    // is at 1200 + 5 × 1635 = 9375, and card 24 is at row 3, top 600 + 3 × 2100 = 6900.
    const Case cases[] = {{1, 1200, 600}, {6, 9375, 600}, {7, 1200, 2700}, {24, 9375, 6900}};
    for (const Case& c : cases) {
        const auto k = static_cast<int16_t>(c.k);
        const ql::Shape& face = page->shape(QStringLiteral("Shape2"), k);
        EXPECT_EQ(face.Left(), c.left) << c.k;
        EXPECT_EQ(face.Top(), c.top) << c.k;
        EXPECT_EQ(face.Width(), 1350.0f);
        EXPECT_EQ(face.Height(), 1815.0f);
        EXPECT_EQ(page->image(QStringLiteral("Image2"), k).Left(), c.left);
        EXPECT_EQ(page->image(QStringLiteral("Image2"), k).Width(), 1335.0f);
        EXPECT_EQ(page->shape(QStringLiteral("Shape1"), k).Top(), c.top);
        EXPECT_EQ(page->label(QStringLiteral("Label3"), k).Top(), c.top + 735) << "text band mid-card";
        EXPECT_EQ(page->label(QStringLiteral("Label4"), k).Top(), c.top + 1455) << "number near the foot";
        const ql::Label& number = page->label(QStringLiteral("Label4"), k);
        // The number label is centred on the 1350-twip face. A label 350 wide on card 1 would sit
        // at 1200 + 500 = 1700.
        EXPECT_EQ(number.Left(), c.left + (1350 - number.Width()) / 2.0f) << "number centred under the card";
    }
    EXPECT_FALSE(page->image(QStringLiteral("Image2"), 1).picture().isEmpty()) << "the back picture is drawn";
}

// Presses at whole pixels, as a pointer gives them: the zones run 100 twips inside each card's
// corner to 100 twips short of the next card's, with the strict bounds of the grid pitch.
TEST_F(PairsTest, PressZonesFollowTheGridPitch)
{
    open();
    struct Case {
        int px, py;
        int expectedCard; // 0: no card
    };
    // Pixels become twips at ×15 and are checked against the strict zone bounds. For example, 86
    // gives 1290, below column 0's 1300 so no card, while 87 gives 1305, card 1. Likewise 414 × 15
    // = 6210 lies past column 3's 6205, and y 327 gives 4905, past row 2's 4900, so the card is 6
    // × 2 + 3 + 1 = 16.
    const Case cases[] = {
        {86, 60, 0},    {87, 60, 1},     {182, 60, 1},  {183, 60, 0},  {195, 60, 0},  {196, 60, 2},
        {100, 46, 0},   {100, 47, 1},    {100, 173, 1}, {100, 174, 0}, {100, 186, 0}, {100, 187, 7},
        {632, 467, 24}, {727, 593, 24},  {728, 593, 0}, {727, 594, 0}, {631, 500, 0}, {900, 450, 0},
        {414, 300, 10}, {413, 300, 0}, {414, 314, 0}, {414, 327, 16},   {10, 10, 0},
    };
    for (const Case& c : cases) {
        // The fixture's press takes twips, hence the factor of 15.
        press(QPointF(c.px * 15.0, c.py * 15.0)); // a new turn: every card down first
        const std::vector<int> up = upCards();
        if (c.expectedCard == 0)
            EXPECT_TRUE(up.empty()) << c.px << "," << c.py;
        else
            EXPECT_EQ(up, std::vector<int>{c.expectedCard}) << c.px << "," << c.py;
        // Without this second press, the next case's press would land as the turn's second card
        // and leave two cards up.
        pressGap(); // closes the turn, so the next press opens one
    }
}

// Plays all twelve pairs in element order. Each pair is counted at once and covered only on the
// Timer2 tick that follows; the reward loop is then checked frame by frame and stopped by Shuffle.
TEST_F(PairsTest, WholeGameToTheRewardThenShuffle)
{
    open();
    int n = 0;
    for (const auto& [symbol, name] : elements()) {
        const int a = cardWith(symbol), b = cardWith(name);
        pressCard(a);
        EXPECT_EQ(upCards(), std::vector<int>{a});
        pressCard(b);
        ++n;
        EXPECT_EQ(countText(), pairsText(n));
        EXPECT_TRUE(faceUp(a) && faceUp(b));
        EXPECT_TRUE(running("Timer2"));
        tick("Timer2");
        EXPECT_TRUE(covered(a) && covered(b)) << symbol.toStdString();
        EXPECT_FALSE(running("Timer2"));
        // The reward timer must start only with the twelfth pair, never earlier.
        EXPECT_EQ(running("Timer6"), n == 12);
    }
    for (int k = 1; k <= 24; ++k)
        EXPECT_FALSE(numberShown(k)) << "all numbers go with the twelfth pair, card " << k;

    // The twelfth pair completes at turn step 2: the loop starts on frame 3 and runs round.
    tick("Timer6");
    // The loop's first frame is 3 and not 0, because the frame comes from the turn-step counter
    // that the game also uses.
    EXPECT_EQ(rewardFrame(), 3);
    const ql::Image& reward = page->image(QStringLiteral("Image3"));
    EXPECT_FALSE(reward.picture().isEmpty());
    EXPECT_EQ(reward.Left(), 1680.0f);
    EXPECT_EQ(reward.Top(), 240.0f);
    // The reward picture is 800 by 600 pixels, stored at 15 twips per pixel.
    EXPECT_EQ(reward.Width(), 800 * 15.0f);
    EXPECT_EQ(reward.Height(), 600 * 15.0f);
    EXPECT_FALSE(page->label(QStringLiteral("Label1")).Visible());
    for (int k = 1; k <= 24; ++k)
        EXPECT_FALSE(backShown(k) || faceUp(k) || covered(k)) << k;
    // Counting on from 3 reaches 19 and wraps to 0, so the loop never leaves frames 0 to 19.
    for (int expected : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 1}) {
        tick("Timer6");
        EXPECT_EQ(rewardFrame(), expected);
        EXPECT_FALSE(reward.picture().isEmpty()) << expected;
    }

    // Shuffle is the one action checked here to stop the loop, hide the picture, restore Label1,
    // clear the count and show the numbers again before the next deal.
    clickButton(kShuffle);
    EXPECT_FALSE(running("Timer6"));
    EXPECT_FALSE(reward.Visible());
    EXPECT_TRUE(page->label(QStringLiteral("Label1")).Visible());
    EXPECT_EQ(countText(), QString());
    for (int k = 1; k <= 24; ++k)
        EXPECT_TRUE(numberShown(k)) << k;
    tick("Timer4");
    tick("Timer8");
    for (int k = 1; k <= 24; ++k)
        EXPECT_TRUE(backShown(k) && !covered(k)) << k;
}

// A wrong pair is not counted and starts no cover delay, so both faces stay up for the pupil to
// see.
TEST_F(PairsTest, TwoCardsThatAreNoPairStayUpUntilTheNextPress)
{
    open();
    const int a = cardWith(QStringLiteral("H")), b = cardWith(QStringLiteral("Helium")), c = cardWith(QStringLiteral("Li"));
    pressCard(a);
    pressCard(b);
    EXPECT_EQ(countText(), QString());
    EXPECT_FALSE(running("Timer2"));
    std::vector<int> both = {a, b};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(upCards(), both);
    // The third press opens a new turn. It turns the two wrong cards down before turning its own
    // card up, so only c shows.
    pressCard(c);
    EXPECT_EQ(upCards(), std::vector<int>{c}) << "the next press turns them down before its own card";
    pressCard(cardWith(QStringLiteral("Lithium")));
    EXPECT_EQ(countText(), pairsText(1));
}

// Pressing the turn's first card a second time turns it down and closes the turn.
TEST_F(PairsTest, FirstCardPressedAgainGoesDownAndTheNextPressOpensATurn)
{
    open();
    const int a = cardWith(QStringLiteral("C"));
    pressCard(a);
    pressCard(a);
    EXPECT_TRUE(upCards().empty());
    // The turn is closed, so the partner opens a fresh turn and is not judged against a.
    pressCard(partnerOf(a));
    EXPECT_EQ(upCards(), std::vector<int>{partnerOf(a)}) << "a new turn, not a second card";
    EXPECT_EQ(countText(), QString());
    // Pressing a now makes it the second card with its partner already up, so the pair is counted.
    pressCard(a);
    EXPECT_EQ(countText(), pairsText(1));
}

// A quick double click on a card is one press: the card it turns stays up, whether it opens
// the turn or is the turn's second card; two separate presses still turn the first card down.
TEST_F(PairsTest, ADoubleClickOnACardTurnsItOnce)
{
    open();
    const int a = cardWith(QStringLiteral("Be")), c = cardWith(QStringLiteral("N"));
    // Each doubleClick must act as a single press. Two presses on one card would turn it down, as
    // the last lines of this test show.
    pupil->doubleClick(pointOn(a).x(), pointOn(a).y());
    EXPECT_EQ(upCards(), std::vector<int>{a}) << "the turn's first card";
    pupil->doubleClick(pointOn(c).x(), pointOn(c).y());
    std::vector<int> both = {a, c};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(upCards(), both) << "the turn's second card, no pair";
    pupil->doubleClick(pointOn(a).x(), pointOn(a).y());
    EXPECT_EQ(upCards(), std::vector<int>{a}) << "a new turn";
    pupil->doubleClick(pointOn(partnerOf(a)).x(), pointOn(partnerOf(a)).y());
    EXPECT_EQ(countText(), pairsText(1));
    tickWhileRunning("Timer2");
    EXPECT_TRUE(covered(a) && covered(partnerOf(a)));
    // Two pressCard calls are separate presses, so they open a turn on c and then close it.
    pressCard(c);
    pressCard(c);
    EXPECT_TRUE(upCards().empty()) << "two separate presses";
}

// A gap press counts as a turn step; the card pressed next is the turn's second card, and is
// never paired with a card that is not showing.
TEST_F(PairsTest, APairIsCreditedOnlyWithBothCardsShowing)
{
    // The gap presses move the turn step without turning a card, so b arrives as a second card
    // with no first card showing.
    open();
    const int a = cardWith(QStringLiteral("O")), b = cardWith(QStringLiteral("Oxygen"));
    pressCard(a);
    pressGap();     // step 2, a stays up
    pressGap();     // a new turn: a goes down, no first card
    pressCard(b);   // step 2: judged against nothing
    EXPECT_EQ(countText(), QString());
    EXPECT_FALSE(running("Timer2"));
    EXPECT_EQ(upCards(), std::vector<int>{b});
    pressCard(a);   // a new turn: b goes down
    EXPECT_EQ(upCards(), std::vector<int>{a});
    pressCard(b);
    EXPECT_EQ(countText(), pairsText(1));
}

// The same fault across visits: a turn's first card left from the last visit counts for nothing.
TEST_F(PairsTest, AFirstCardFromAnEarlierVisitIsNotJudged)
{
    // The turn's first card is left up when the window is closed through the Menu button, and then
    // the page is opened again.
    open();
    const int first = cardWith(QStringLiteral("Na"));
    pressCard(first);
    clickButton(kMenu);
    settle();
    open();
    const int partner = partnerOf(first);
    // Whatever step this gap press lands on, the partner must not be paired with the card pressed
    // before the window closed.
    pressGap();
    pressCard(partner);
    EXPECT_EQ(countText(), QString());
}

TEST_F(PairsTest, PressesDuringThePairDelayAndThePreviewAreDropped)
{
    // During the preview every face is already up. A press there is dropped rather than treated as
    // the first step of a turn.
    open(false);
    tick("Timer3");
    tick("Timer4");
    pressCard(1); // during the preview
    for (int k = 1; k <= 24; ++k)
        EXPECT_TRUE(faceUp(k)) << k;
    tick("Timer8");
    const int a = cardWith(QStringLiteral("F")), b = cardWith(QStringLiteral("Fluorine"));
    pressCard(a);
    pressCard(b);
    EXPECT_EQ(countText(), pairsText(1)) << "the preview press did not count as a turn step";
    const int c = cardWith(QStringLiteral("Ne"));
    // While Timer2 waits to cover the found pair, both this press and the gap press are ignored,
    // so c stays down.
    pressCard(c); // during the half second
    pressGap();
    EXPECT_FALSE(faceUp(c));
    // Once the pair is covered, presses count again. The next pair is the second, which shows
    // neither dropped press took a turn step.
    tick("Timer2");
    pressCard(c);
    pressCard(cardWith(QStringLiteral("Neon")));
    EXPECT_EQ(countText(), pairsText(2)) << "the dropped presses did not count as turn steps";
}

TEST_F(PairsTest, PressesOnTextsNumbersAndTheInstructionDoNothing)
{
    open();
    // Answer leaves all 24 faces up with their texts enabled. Any press that opened a turn would
    // turn them all down, which the size check would catch.
    clickButton(kAnswer); // every face up, text enabled
    const int k = card(2, 1);
    const ql::Label& band = page->label(QStringLiteral("Label3"), static_cast<int16_t>(k));
    const ql::Label& number = page->label(QStringLiteral("Label4"), static_cast<int16_t>(card(4, 2)));
    const ql::Label& instruction = page->label(QStringLiteral("Label2"));
    const QPointF points[] = {Pupil::centreOf(band), QPointF(instruction.Left() + 100, instruction.Top() + 100)};
    for (const QPointF& p : points)
        press(p);
    EXPECT_EQ(upCards().size(), 24u) << "no press opened a turn";
    // The first gap press opens a turn that turns every card down, and the second closes it, so
    // the number press below starts from a closed turn.
    pressGap();
    pressGap(); // back at a closed turn: every card down
    press(Pupil::centreOf(number));
    const int a = cardWith(QStringLiteral("Mg"));
    pressCard(a);
    pressCard(partnerOf(a));
    EXPECT_EQ(countText(), pairsText(1)) << "the number press did not count";
}

TEST_F(PairsTest, AnswerShowsEveryFaceAndKeepsTheTurn)
{
    open();
    const int a = cardWith(QStringLiteral("B")), b = cardWith(QStringLiteral("Boron"));
    // A first pair is found and covered, so the count reads 1 before Answer resets it.
    pressCard(cardWith(QStringLiteral("H")));
    pressCard(cardWith(QStringLiteral("Hydrogen")));
    tick("Timer2");
    EXPECT_EQ(countText(), pairsText(1));
    pressCard(a);
    // Answer clears the count and uncovers every card face up, with a further 24 RemoveCard calls
    // after the deal's 24. It keeps the open turn with B as its first card.
    clickButton(kAnswer);
    EXPECT_EQ(countText(), QString());
    EXPECT_EQ(upCards().size(), 24u) << "found pairs are uncovered";
    EXPECT_EQ(cardLibrary->count(QStringLiteral("RemoveCard")), 48);
    pressCard(b);
    EXPECT_EQ(countText(), pairsText(1)) << "judged against the turn's first card, counted from 0";
}

// Shuffle and Answer from every state the timers can be in.
TEST_F(PairsTest, ShuffleAndAnswerFromEveryTimerState)
{
    // Presses both cards of a named pair. With H and Helium this leaves a wrong turn, while a true
    // pair leaves Timer2 waiting to cover it.
    auto findPair = [this](const char* symbol, const char* name) {
        pressCard(cardWith(QString::fromLatin1(symbol)));
        pressCard(cardWith(QString::fromLatin1(name)));
    };
    // Each entry drives a freshly opened window into one state: idle after a wrong turn, a pair
    // waiting for Timer2, a pair covered, the reward loop running, or a Shuffle clicked with its
    // deal still pending on Timer4.
    const std::vector<std::pair<const char*, std::function<void()>>> states = {
        {"idle after a wrong turn", [&] { findPair("H", "Helium"); }},
        {"pair waiting to be covered", [&] { findPair("N", "Nitrogen"); }},
        {"pair covered", [&] {
             findPair("N", "Nitrogen");
             tick("Timer2");
         }},
        {"reward loop", [&] {
             for (const auto& [symbol, name] : elements()) {
                 pressCard(cardWith(symbol));
                 pressCard(cardWith(name));
                 tick("Timer2");
             }
             tick("Timer6");
         }},
        {"between reset and deal", [&] { clickButton(kShuffle); }},
    };
    for (int16_t button : {kShuffle, kAnswer}) {
        for (const auto& [name, reach] : states) {
            SCOPED_TRACE(std::string(button == kShuffle ? "Shuffle" : "Answer") + " in state: " + name);
            // Every case starts from closed windows, so no timer or turn from the case before
            // carries over.
            resetWindows();
            settle();
            open();
            reach();
            // Whether the loop was running is recorded before the click, so that the Answer branch
            // can check it left the loop as it was.
            const bool loop = running("Timer6");
            clickButton(button);
            EXPECT_FALSE(running("Timer2")) << "no pair of the old board is covered later";
            EXPECT_EQ(countText(), QString());
            if (button == kShuffle) {
                EXPECT_FALSE(running("Timer6"));
                EXPECT_FALSE(page->image(QStringLiteral("Image3")).Visible());
                // After Shuffle the new deal and preview are ticked through, and must end with
                // every card down and none covered.
                tick("Timer4");
                tick("Timer8");
                for (int k = 1; k <= 24; ++k)
                    EXPECT_TRUE(backShown(k) && !covered(k) && !faceUp(k)) << k;
            } else {
                EXPECT_EQ(running("Timer6"), loop) << "Answer leaves the loop to Shuffle";
                for (int k = 1; k <= 24; ++k)
                    EXPECT_TRUE(faceUp(k) && !covered(k)) << k;
            }
        }
    }
}

// Once the deal is shown and Timer8 runs the preview, Shuffle and Answer clicks are ignored.
TEST_F(PairsTest, ShuffleAndAnswerWaitForThePreview)
{
    open(false);
    tick("Timer3");
    tick("Timer4");
    QStringList before;
    for (int k = 1; k <= 24; ++k)
        before << text(k);
    clickButton(kShuffle);
    clickButton(kAnswer);
    EXPECT_FALSE(running("Timer4")) << "no new deal";
    // An Answer would add 24 RemoveCard calls to the deal's 24, and a Shuffle would restart Timer4
    // and deal new texts. Neither is seen.
    EXPECT_EQ(cardLibrary->count(QStringLiteral("RemoveCard")), 24) << "no Answer";
    QStringList after;
    for (int k = 1; k <= 24; ++k)
        after << text(k);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(running("Timer8"));
}

// A press between two ticks also moves the shared counter; the loop keeps to frames 00..19.
TEST_F(PairsTest, RewardFrameStaysWithinTheLoopWhateverThePresses)
{
    open();
    for (const auto& [symbol, name] : elements()) {
        pressCard(cardWith(symbol));
        pressCard(cardWith(name));
        tick("Timer2");
    }
    // Ticks the loop until it shows its last frame, 19.
    do
        tick("Timer6");
    while (rewardFrame() != 19);
    // At 300 twips the press lies left of the picture's 1680 and of column 0's zone, which starts
    // at 1300. The next tick must still wrap to frame 0.
    press(QPointF(300, 3000)); // left of the reward picture, on the bare window
    tick("Timer6");
    EXPECT_EQ(rewardFrame(), 0);

    // Presses on the strip left of the picture (the first column's zones reach into it)
    // mixed with ticks.
    std::mt19937 rng(7);
    // The ranges cover the strip from x = 0 to just short of the picture's left edge at 1680, and
    // from y = 0 to its foot at 240 + 9000. Column 0's zones reach into that strip.
    std::uniform_real_distribution<float> x(0, 1679), y(0, 9239);
    for (int i = 0; i < 600; ++i) {
        // Roughly one action in three is a tick. Each tick must give a frame from 0 to 19 and keep
        // a picture loaded.
        if (rng() % 3 == 0) {
            tick("Timer6");
            const int frame = rewardFrame();
            ASSERT_TRUE(frame >= 0 && frame <= 19) << "tick " << i << " frame " << frame;
            ASSERT_FALSE(page->image(QStringLiteral("Image3")).picture().isEmpty());
        } else {
            press(QPointF(x(rng), y(rng)));
        }
    }
}

TEST_F(PairsTest, NavigationButtons)
{
    struct Case {
        int16_t index;
        int16_t pageAfter;
        bool stillOpen;
    };
    // Menu keeps the current page number at 9 but unloads this window. Previous and Next move to
    // pages 8 and 10, and that page's form must be visible.
    const Case cases[] = {{kMenu, 9, false}, {kPrevious, 8, false}, {kNext, 10, false}};
    for (const Case& c : cases) {
        resetWindows();
        settle();
        open();
        clickButton(c.index);
        settle();
        EXPECT_EQ(CurrentPage, c.pageAfter) << c.index;
        EXPECT_EQ(page->isLoaded(), c.stillOpen) << c.index;
        if (c.pageAfter != 9)
            EXPECT_TRUE(PageForm(c.pageAfter).isVisible()) << c.index;
    }
}

namespace {

// The card whose press zone holds a point, by the rule the game states: column c spans
// 1635 c + 1300 < X < 1635 c + 2735, row r spans 2100 r + 700 < Y < 2100 r + 2600.
int zoneCard(QPointF p)
{
    // Tries each of the 24 zones using the bounds given in the comment above. A point in no zone,
    // or on a bound, gives 0.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 4; ++r)
            if (1635.0 * c + 1300 < p.x() && p.x() < 1635.0 * c + 2735 && 2100.0 * r + 700 < p.y() && p.y() < 2100.0 * r + 2600)
                return 6 * r + c + 1;
    return 0;
}

// Reads the number at the head of the count caption. " 3 pairs found" is trimmed and gives 3, and
// an empty caption gives 0.
int countOf(const QString& text) { return text.isEmpty() ? 0 : text.trimmed().section(QLatin1Char(' '), 0, 0).toInt(); }

} // namespace

// Thousands of presses, Shuffles, Answers and ticks in a seeded random order. Outside the
// reward loop the count is always the pairs found with both cards showing, the covered cards
// are whole pairs, and the game can always be played to the reward from where it stands.
TEST_F(PairsTest, RandomPlayKeepsTheCountHonestAndTheGameWinnable)
{
    open();
    // The fixed seed makes every failing action number reproducible.
    std::mt19937 rng(20261212);
    // A pointer gives whole pixels.
    std::uniform_int_distribution<int> px(0, 1023), py(0, 620);
    const char* timers[] = {"Timer2", "Timer3", "Timer4", "Timer6", "Timer7", "Timer8"};

    // Skips the checks while the reward loop hides the board. Otherwise the count must equal the
    // covered pairs plus one for a pair still waiting on Timer2. For example, just after pressing
    // Na then Sodium the count is 1, with 0 covered and Timer2 running. A rise in the count must
    // be by one, caused by a pressed card whose partner is face up too.
    auto checkBoard = [&](int before, int pressed, int action) {
        if (running("Timer6"))
            return; // the loop hides the board; presses may still count
        const int n = countOf(countText());
        int coveredCards = 0;
        for (int k = 1; k <= 24; ++k) {
            if (!covered(k))
                continue;
            ++coveredCards;
            ASSERT_TRUE(covered(partnerOf(k))) << "action " << action << ": card " << k << " covered without its partner";
        }
        ASSERT_EQ(n, coveredCards / 2 + (running("Timer2") ? 1 : 0)) << "action " << action;
        if (n > before) {
            ASSERT_EQ(n, before + 1) << "action " << action;
            ASSERT_NE(pressed, 0) << "action " << action << ": a pair counted without a card pressed";
            ASSERT_TRUE(faceUp(pressed) && faceUp(partnerOf(pressed)))
                << "action " << action << ": a pair counted with one card showing";
        }
    };

    // Ticks out any pending start-up or cover timer, then pairs every uncovered element. Pressing
    // a, b, a gives a pair that starts with a turn left open one extra press to land as a first
    // and second card; Timer2 running shows the pair was taken.
    auto playToTheReward = [&] {
        for (const char* t : {"Timer3", "Timer4", "Timer8", "Timer2"})
            tickWhileRunning(t);
        if (running("Timer6"))
            return;
        for (const auto& [symbol, name] : elements()) {
            const int a = cardWith(symbol), b = cardWith(name);
            if (covered(a)) {
                ASSERT_TRUE(covered(b));
                continue;
            }
            for (int k : {a, b, a}) {
                pressCard(k);
                if (running("Timer2"))
                    break;
            }
            ASSERT_TRUE(running("Timer2")) << symbol.toStdString() << " cannot be paired";
            tick("Timer2");
            ASSERT_TRUE(covered(a) && covered(b));
        }
        ASSERT_EQ(countText(), pairsText(12));
        ASSERT_TRUE(running("Timer6"));
    };

    int action = 0;
    // There are 12 rounds of 500 random actions, each round finished by a full game and a Shuffle,
    // so every round starts from a new deal.
    for (int round = 0; round < 12; ++round) {
        for (int step = 0; step < 500; ++step, ++action) {
            const int before = running("Timer6") ? 0 : countOf(countText());
            int pressed = 0;
            // 50% of actions press a card, 22% press a random whole pixel, 3% click Shuffle, 3%
            // click Answer, and the rest tick one of the timers if it is running.
            const unsigned roll = rng() % 100;
            if (roll < 50) {
                pressed = static_cast<int>(rng() % 24) + 1;
                pressCard(pressed);
            } else if (roll < 72) {
                const QPointF p(px(rng) * 15.0, py(rng) * 15.0);
                // The pressed card comes from the zone rule, so that checkBoard can check a
                // counted pair against the card the pixel fell on.
                pressed = zoneCard(p);
                press(p);
            } else if (roll < 75) {
                clickButton(kShuffle);
            } else if (roll < 78) {
                clickButton(kAnswer);
            } else {
                const char* t = timers[rng() % 6];
                if (running(t)) {
                    tick(t);
                    if (t == std::string("Timer6")) {
                        const int frame = rewardFrame();
                        ASSERT_TRUE(frame >= 0 && frame <= 19) << "action " << action;
                    }
                }
            }
            checkBoard(before, pressed, action);
            // The assertions inside the lambdas end only the lambda, so the test itself must stop
            // here.
            if (HasFatalFailure())
                return;
        }
        playToTheReward();
        if (HasFatalFailure())
            return;
        clickButton(kShuffle);
    }
}

// Presses land on the old board in the moment between a reset and its deal; a pair found
// there is forgotten by the deal.
TEST_F(PairsTest, APairFoundBeforeTheDealIsForgottenByIt)
{
    // The Na pair is found and covered before Shuffle, so the old board has a covered pair when
    // the reset comes.
    open();
    pressCard(cardWith(QStringLiteral("Na")));
    pressCard(cardWith(QStringLiteral("Sodium")));
    tick("Timer2");
    const int a = cardWith(QStringLiteral("Be")), b = cardWith(QStringLiteral("Beryllium"));
    // After Shuffle the deal is still pending, so the presses below turn cards on the board as it
    // stood.
    clickButton(kShuffle);
    pressCard(a);
    pressCard(b);
    EXPECT_EQ(countText(), pairsText(1)) << "the reset starts the count afresh";
    // The deal clears the count and cancels the cover delay of the pair found before it. After the
    // preview no card is covered.
    tick("Timer4");
    EXPECT_EQ(countText(), QString());
    EXPECT_FALSE(running("Timer2"));
    tick("Timer8");
    for (int k = 1; k <= 24; ++k)
        EXPECT_FALSE(covered(k)) << k;
}

// The hand over the five buttons, the arrow over the board and the bare window.
TEST_F(PairsTest, HandOverTheButtonsArrowElsewhere)
{
    open();
    // The hand cursor is loaded from the course's image files. The check is that MouseIcon equals
    // it over each button.
    const ql::Picture hand = ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur"));
    for (int16_t i : {kMenu, kShuffle, kPrevious, kNext, kAnswer}) {
        // Moving first to the bare window at 300, 300 twips restores the arrow, so each hover is
        // tested from the arrow.
        pupil->moveTo(300, 300);
        EXPECT_FALSE(page->MouseIcon() == hand);
        pupil->hover(page->label(QStringLiteral("Label5"), i));
        EXPECT_EQ(page->MouseIcon(), hand) << i;
    }
    // Card (2, 2)'s face is part of the board, where the arrow must show and not the hand.
    pupil->moveTo(float(pointOn(card(2, 2)).x()), float(pointOn(card(2, 2)).y()));
    EXPECT_FALSE(page->MouseIcon() == hand);
}

TEST(PairsContent, CardTextsAreRefusedWithTheirField)
{
    const QString symbols = QStringLiteral(R"("H","He","Li","Be","B","C","N","O","F","Ne","Na","Mg")");
    const QString names = QStringLiteral(R"("Hydrogen","Helium","Lithium","Beryllium","Boron","Carbon","Nitrogen","Oxygen","Fluorine","Neon","Sodium","Magnesium")");
    struct Case {
        QString pairs;
        const char* field; // empty: accepted
    };
    // The cards are accepted only as a list of 24 non-empty strings with no other keys. Each error
    // names the first field at fault by its zero-based path: the number that replaces Neon is at
    // 12 + 9 = 21, and the empty string that replaces Li is at 2.
    const Case cases[] = {
        {QStringLiteral(R"({"cards": [%1, %2]})").arg(symbols, names), ""},
        {QStringLiteral(R"({"cards": [%1, %2], "colour": 1})").arg(symbols, names), "pairs.colour"},
        {QStringLiteral(R"({"cards": [%1]})").arg(symbols), "pairs.cards"},
        {QStringLiteral(R"({"cards": [%1, %2, "Al"]})").arg(symbols, names), "pairs.cards"},
        {QStringLiteral(R"({"cards": [%1, %2]})").arg(symbols, names).replace(QStringLiteral("\"Neon\""), QStringLiteral("10")), "pairs.cards[21]"},
        {QStringLiteral(R"({"cards": [%1, %2]})").arg(symbols, names).replace(QStringLiteral("\"Li\""), QStringLiteral("\"\"")), "pairs.cards[2]"},
        {QStringLiteral(R"({})"), "pairs.cards"},
    };
    for (const Case& c : cases) {
        const QByteArray json = QStringLiteral(R"({"window": "pairs", "pairs": %1})").arg(c.pairs).toUtf8();
        const ql::WindowContent content = ql::parseWindowContent(QStringLiteral("pairs.json"), json);
        if (!*c.field) {
            // The texts read back are numbered from 1. The first symbol is card 1 and the last
            // name is card 24, while error paths count from 0.
            const auto texts = quillon::Pairs::readCardTexts(content);
            EXPECT_EQ(texts[1], QStringLiteral("H"));
            EXPECT_EQ(texts[24], QStringLiteral("Magnesium"));
            continue;
        }
        try {
            quillon::Pairs::readCardTexts(content);
            ADD_FAILURE() << "accepted: " << c.pairs.toStdString();
        } catch (const ql::ContentError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("pairs.json:1: ") + QLatin1String(c.field) + QStringLiteral(": ")))
                << e.what();
        }
    }
}
