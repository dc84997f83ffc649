// Dial An Element as the pupil meets it: the light runs round the twenty buttons one step a
// tick and stops after the drawn number of steps, the question follows half a second later,
// "Answer" names the element, both buttons wait while the dial moves, and the light goes on
// from where it stopped, also after the page is left and opened again.
#include "course_fixture.h"

#include "games/dialasum2.h"
#include "platform/color.h"
#include "platform/random.h"

using namespace quillon;
using namespace testing_quillon;

namespace {

constexpr int kPage = 8;
constexpr int kButtons = 20;

// Button i carries element i, button 0 element 20.
const char* const kSymbols[kButtons] = {"Ca", "H",  "He", "Li", "Be", "B",  "C",  "N", "O",  "F",
                                        "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar", "K"};
const char* const kNames[kButtons] = {"Calcium", "Hydrogen", "Helium",    "Lithium",   "Beryllium",
                                      "Boron",   "Carbon",   "Nitrogen",  "Oxygen",    "Fluorine",
                                      "Neon",    "Sodium",   "Magnesium", "Aluminium", "Silicon",
                                      "Phosphorus", "Sulphur", "Chlorine", "Argon",    "Potassium"};

const QString kLit = QStringLiteral("Images\\dial4.jpg");
const QString kUnlit = QStringLiteral("Images\\dial3.jpg");

// A seed whose draw of a spin length (10 + a choice among 100) satisfies `wanted`.
template <class Pred> uint64_t seedFor(Pred wanted)
{
    for (uint64_t seed = 1;; ++seed) {
        ql::seedRandom(seed);
        if (wanted(ql::RandomChoice(100) + 10))
            return seed;
    }
}

} // namespace

class DialTest : public CourseTest {
protected:
    Dialasum2& open() { return dynamic_cast<Dialasum2&>(openPage(kPage)); }
    static ql::Timer& spin(ql::Form& p) { return p.timer(QStringLiteral("Timer1")); }
    static ql::Timer& delay(ql::Form& p) { return p.timer(QStringLiteral("Timer2")); }
    static ql::Label& question(ql::Form& p) { return p.label(QStringLiteral("Label1")); }
    static ql::Label& answer(ql::Form& p) { return p.label(QStringLiteral("Label4")); }
    static void press(ql::Form& p, int16_t button) { Pupil(p).click(p.label(QStringLiteral("Label2"), button)); }
    static void pressNewElement(ql::Form& p) { press(p, 3); }
    static void pressAnswer(ql::Form& p) { press(p, 4); }

    // The lit buttons: a lit picture with a yellow symbol; every other button must be unlit
    // with a black symbol, or the result holds -2.
    static int litButton(ql::Form& p)
    {
        int lit = -1;
        for (int16_t i = 0; i < kButtons; ++i) {
            const bool picLit = p.image(QStringLiteral("Image1"), i).picture().path() == kLit;
            const QColor fore = p.label(QStringLiteral("Label3"), i).ForeColor();
            if (picLit && fore == ql::QBColor(14))
                lit = lit == -1 ? i : -2;
            else if (picLit || fore != ql::QBColor(0) || p.image(QStringLiteral("Image1"), i).picture().path() != kUnlit)
                return -2;
        }
        return lit;
    }

    // Ticks the spin to its end, checking one lit button per tick, each the next clockwise.
    // Returns the number of ticks.
    static int spinToTheEnd(ql::Form& p, int firstLit)
    {
        int ticks = 0;
        while (spin(p).Enabled()) {
            spin(p).fire();
            EXPECT_EQ(litButton(p), (firstLit + ticks) % kButtons) << "tick " << ticks;
            ++ticks;
            if (ticks > 200)
                break;
        }
        return ticks;
    }
};

TEST(DialPlace, ButtonsStandOnTheCircleClockwiseFromTheTop)
{
    const struct {
        int button;
        double left, top;
    } cases[] = {{0, 7170, 690}, {1, 8467.87, 895.56}, {5, 11370, 4890}, {10, 7170, 9090}, {15, 2970, 4890}};
    for (const auto& c : cases) {
        const QPointF at = dialButtonPlace(c.button, 20, 7680, 5400, 4200, 1020, 1020);
        EXPECT_NEAR(at.x(), c.left, 0.01) << c.button;
        EXPECT_NEAR(at.y(), c.top, 0.01) << c.button;
    }
}

TEST_F(DialTest, DialShowsTwentyButtonsWithTheirSymbols)
{
    ql::Form& page = open();
    for (int16_t i = 0; i < kButtons; ++i) {
        const ql::Image& button = page.image(QStringLiteral("Image1"), i);
        const ql::Label& symbol = page.label(QStringLiteral("Label3"), i);
        const QPointF at = dialButtonPlace(i, kButtons, 7680, 5400, 4200, 1020, 1020);
        EXPECT_TRUE(button.Visible() && symbol.Visible()) << i;
        EXPECT_NEAR(button.Left(), at.x(), 0.5) << i;
        EXPECT_NEAR(button.Top(), at.y(), 0.5) << i;
        EXPECT_FLOAT_EQ(symbol.Left(), button.Left()) << i;
        EXPECT_FLOAT_EQ(symbol.Top(), button.Top() + 120) << i;
        EXPECT_EQ(symbol.Caption(), QString::fromLatin1(kSymbols[i])) << i;
    }
    EXPECT_EQ(page.BackColor(), ql::RGB(41, 65, 137));
    EXPECT_EQ(page.Caption(), QStringLiteral("The Elements"));
    EXPECT_EQ(spin(page).Interval(), 50);
    EXPECT_EQ(delay(page).Interval(), 500);
    EXPECT_TRUE(spin(page).Enabled()) << "the first spin starts at load";
}

// The first spin after the program starts lights button 1 first and, with t steps drawn,
// stops on button t mod 20; the question shows 500 ms later and "Answer" names the element.
TEST_F(DialTest, SpinStopsAfterItsStepsAndAsksForTheLitSymbol)
{
    const int stops[] = {0, 7, 12, 19};
    for (int stop : stops) {
        resetWindows();
        ql::setFixedSeed(seedFor([stop](int t) { return t % kButtons == stop; }));
        Dialasum2& page = open();
        const int target = page.DialTarget;
        ASSERT_GE(target, 10);
        ASSERT_LE(target, 109);
        EXPECT_EQ(target % kButtons, stop);

        EXPECT_EQ(spinToTheEnd(page, 1), target) << "stop " << stop;
        EXPECT_EQ(litButton(page), stop);
        EXPECT_FALSE(question(page).Visible()) << "the question waits half a second";
        ASSERT_TRUE(delay(page).Enabled());
        delay(page).fire();
        EXPECT_FALSE(delay(page).Enabled());
        EXPECT_TRUE(question(page).Visible());
        EXPECT_EQ(question(page).Caption(), QStringLiteral("Which element has the symbol %1?").arg(QLatin1String(kSymbols[stop])));

        EXPECT_FALSE(answer(page).Visible());
        for (int again = 0; again < 2; ++again) {
            pressAnswer(page);
            EXPECT_TRUE(answer(page).Visible());
            EXPECT_EQ(answer(page).Caption(), QString::fromLatin1(kNames[stop])) << "stop " << stop;
        }
    }
}

// "New Element" and "Answer" do nothing while the light moves or the question waits;
// afterwards "New Element" hides question and answer and spins on from the lit button.
TEST_F(DialTest, ButtonsWaitWhileTheDialMoves)
{
    Dialasum2& page = open();
    const int target = page.DialTarget;
    for (int i = 0; i < 3; ++i)
        spin(page).fire();
    const auto pressBoth = [&](const char* when) {
        pressAnswer(page);
        pressNewElement(page);
        EXPECT_FALSE(answer(page).Visible()) << when;
        EXPECT_EQ(page.DialTarget, target) << when;
    };
    pressBoth("during the spin");
    EXPECT_EQ(litButton(page), 3);
    EXPECT_TRUE(spin(page).Enabled());
    EXPECT_EQ(spinToTheEnd(page, 4), target - 3) << "the presses added no steps";

    pressBoth("while the question waits");
    EXPECT_FALSE(spin(page).Enabled());
    EXPECT_FALSE(question(page).Visible());
    delay(page).fire();

    pressAnswer(page);
    ASSERT_TRUE(answer(page).Visible());
    const int stoppedOn = litButton(page);
    pressNewElement(page);
    EXPECT_FALSE(answer(page).Visible());
    EXPECT_FALSE(question(page).Visible());
    EXPECT_FLOAT_EQ(question(page).Top(), 3540);
    EXPECT_FLOAT_EQ(question(page).FontSize(), 36);
    ASSERT_TRUE(spin(page).Enabled());
    EXPECT_EQ(spinToTheEnd(page, stoppedOn + 1), page.DialTarget) << "the new spin counts its steps from zero";
}

// Leaving the page in the middle of a spin keeps the lit button; the next visit spins on
// from the button after it, for its full new number of steps.
TEST_F(DialTest, LitButtonIsKeptAcrossVisits)
{
    Dialasum2& page = open();
    for (int i = 0; i < 5; ++i)
        spin(page).fire();
    ASSERT_EQ(litButton(page), 5);
    press(page, 0); // Menu: allowed during the spin
    settle();
    ASSERT_FALSE(page.isLoaded());

    Dialasum2& again = open();
    ASSERT_EQ(&again, &page) << "the same window object";
    EXPECT_TRUE(spin(again).Enabled());
    EXPECT_EQ(litButton(again), -1) << "no button lit before the first tick";
    EXPECT_EQ(spinToTheEnd(again, 6), again.DialTarget) << "counted from zero";
    delay(again).fire();

    // Stopped on button 0, the next visit starts on button 1.
    resetWindows();
    ql::setFixedSeed(seedFor([](int t) { return t % kButtons == 0; }));
    Dialasum2& fresh = open();
    spinToTheEnd(fresh, 1);
    delay(fresh).fire();
    ASSERT_EQ(question(fresh).Caption(), QStringLiteral("Which element has the symbol Ca?"));
    const struct {
        const char* leaveBy;
        int16_t button;
    } ways[] = {{"Next", 2}, {"Previous", 1}};
    for (const auto& w : ways) {
        press(fresh, w.button);
        settle();
        ASSERT_FALSE(fresh.isLoaded()) << w.leaveBy;
        for (int p : {7, 9})
            if (createdPageForm(p))
                createdPageForm(p)->Unload();
        settle();
        Dialasum2& back = open();
        back.timer(QStringLiteral("Timer1")).fire();
        EXPECT_EQ(litButton(back), 1) << w.leaveBy;
        while (spin(back).Enabled())
            spin(back).fire();
        delay(back).fire();
        // Land on button 0 again for the next way of leaving.
        for (int spins = 0; spins < 50 && litButton(back) != 0; ++spins) {
            pressNewElement(back);
            while (spin(back).Enabled())
                spin(back).fire();
            delay(back).fire();
        }
    }
}

// The hand shows over the page's buttons only: not over the dial, and the arrow comes back
// over the bare window.
TEST_F(DialTest, HandShowsOverThePageButtons)
{
    ql::Form& page = open();
    const ql::Picture hand = ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur"));
    Pupil pupil(page);
    const struct {
        const char* over;
        float x, y;
        bool hand;
    } moves[] = {
        {"the bare window", 1000, 3000, false},
        {"New Element", 120 + 1357, 10440 + 247, true},
        {"a dial symbol", 7680, 690 + 600, true}, // nothing there changes the pointer: the hand stays
        {"the bare window again", 1000, 3000, false},
        {"a dial symbol from the bare window", 7680, 690 + 600, false},
        {"Answer", 3120 + 922, 10440 + 247, true},
        {"Menu, under the bar picture", 14490 + 337, 10440 + 247, true},
    };
    for (const auto& m : moves) {
        pupil.moveTo(m.x, m.y);
        EXPECT_EQ(page.MouseIcon() == hand, m.hand) << m.over;
    }
}
