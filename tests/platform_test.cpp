// The platform layer: mouse routing and capture, control arrays, stacking, pictures,
// colours, number texts and the random generator.
#include "pupil.h"

#include "platform/assets.h"
#include "platform/color.h"
#include "platform/content.h"
#include "platform/dispatch.h"
#include "platform/form.h"
#include "platform/fonts.h"
#include "platform/numtext.h"
#include "platform/screen.h"
#include "platform/random.h"

#include <QDir>
#include <functional>
#include <limits>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace testing_quillon;

namespace {

// A window that records every event it receives as "Control(i).Event b x,y".
class Bench : public ql::Form {
public:
    // Wires one logging handler for each pair of these nine names and five events, keyed
    // "Name_Event", but only where the window's content says that name's kind raises the event.
    // The same lambda serves every pair, so each entry in log is written the same way; the Click
    // and Timer entries in the expectations below carry 0 for the button and 0,0 for the place.
    Bench() : Form(QStringLiteral("TestBench"))
    {
        const ql::WindowContent& content = ql::windowContent(QStringLiteral("TestBench"));
        for (const char* control : {"Form", "Card", "Cover", "Under", "Check1", "Option1", "Timer1", "Tick", "Box"})
            for (const char* event : {"MouseDown", "MouseMove", "MouseUp", "Click", "Timer"}) {
                const QString c = QString::fromLatin1(control), e = QString::fromLatin1(event);
                // Only events its kind raises: a handler of any other would be a fault of its own.
                const ql::ControlSpec* spec = content.findName(c);
                // A name the content does not list, such as Form, is checked against the window's
                // own events instead of a control kind's.
                if (!(spec ? ql::eventsRaisedBy(spec->kind) : ql::eventsRaisedByTheWindow()).contains(e))
                    continue;
                on(c + QLatin1Char('_') + e, [this, c, e](int16_t i, const ql::MouseArgs& a) {
                    // controlKey gives "Card(0)" for an array element and a bare "Under" for a
                    // single control, as the expected logs show; Button is 1 for the left button,
                    // 2 for the right and 0 for none held.
                    log << QStringLiteral("%1.%2 %3 %4,%5").arg(ql::controlKey(c, i), e).arg(a.Button).arg(a.X).arg(a.Y);
                    // The entry is logged before the window unloads itself, so a test can still
                    // see the click that closed it.
                    if (unloadOnClick && e == QLatin1String("Click"))
                        Unload();
                });
            }
        // Only the cards answer a double click.
        on(QStringLiteral("Card_DblClick"), [this](int16_t i, const ql::MouseArgs&) {
            log << QStringLiteral("%1.DblClick").arg(ql::controlKey(QStringLiteral("Card"), i));
        });
    }
    // Events in the order they were raised; tests clear it before each action they check.
    QStringList log;
    bool unloadOnClick = false;
};

// gtest builds a fresh fixture for each test, so every test gets its own Bench, shown in SetUp and
// unloaded again in TearDown.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { bench.Show(); }
    void TearDown() override
    {
        bench.Unload();
        settle();
    }
    Bench bench;
};

// One action of the pupil at a place of the bench, and the events it raises there.
struct PlaceCase {
    const char* what;
    // The place of the action in the window's units, the same units as the logged X, Y.
    float x, y;
    // Every event expected from the action, in order.
    QStringList events;
};

// Runs `act` at each case's place; `only` keeps the events whose text holds it.
void expectEventsAt(Bench& bench, const std::vector<PlaceCase>& cases, const std::function<void(float, float)>& act,
                    const QString& only = {})
{
    for (const PlaceCase& c : cases) {
        // Cleared for each case so one case's events never reach the next case's comparison.
        bench.log.clear();
        act(c.x, c.y);
        // With `only` set, QStringList::filter keeps just the entries containing that text, so a
        // case can ignore moves and presses and check clicks alone.
        EXPECT_EQ(only.isEmpty() ? bench.log : bench.log.filter(only), c.events) << c.what;
    }
}

} // namespace

TEST_F(PlatformTest, MouseGoesToTheTopmostEnabledLabelOrImage)
{
    Pupil pupil(bench);
    // The disabled image on top passes the mouse to the card beneath; X, Y are relative to it.
    pupil.moveTo(300, 450);
    pupil.moveTo(1800, 150); // over a shape: shapes let the mouse through to Card(5)
    pupil.moveTo(3300, 150); // a label without handlers takes the move: nothing runs
    pupil.moveTo(4995, 1995); // the bare window
    // The label at 3300,150 logs nothing because it has no handlers. Card(5) reports X 300 for a
    // window X of 1800, so its left edge is at 1500 and its top at 0.
    EXPECT_EQ(bench.log, (QStringList{"Card(0).MouseMove 0 300,450", "Card(5).MouseMove 0 300,150", "Form.MouseMove 0 4995,1995"}));

    // With Card(0) unable to take the mouse and Card(5) gone, both places fall through to Under.
    // Its X, Y equal the window's (300,450 stays 300,450), so Under sits at the window's origin.
    bench.label(QStringLiteral("Card"), 0).setEnabled(false);
    bench.label(QStringLiteral("Card"), 5).setVisible(false);
    bench.log.clear();
    pupil.moveTo(300, 450);
    pupil.moveTo(1800, 150);
    EXPECT_EQ(bench.log, (QStringList{"Under.MouseMove 0 300,450", "Under.MouseMove 0 1800,150"}));
}

TEST_F(PlatformTest, PressCapturesUntilEveryButtonIsReleased)
{
    Pupil pupil(bench);
    // The press over Card(0) captures the mouse. Moves and releases then go to Card(0) wherever
    // the pointer is, even outside the window, with X, Y still measured from Card(0).
    pupil.press(300, 300);
    pupil.moveTo(4500, 2250);   // over the bare window
    pupil.moveTo(-3000, 9000);  // outside the window altogether
    pupil.press(-3000, 9000, Qt::RightButton);
    // Releasing the left button while the right is held keeps the capture; later moves log button
    // 2, the button still down.
    pupil.release(-3000, 9000, Qt::LeftButton);
    pupil.moveTo(-1500, 9000);  // still captured: the right button is held
    pupil.release(-1500, 9000, Qt::RightButton);
    // With every button up, moves are routed by position again and reach the bare window.
    pupil.moveTo(4995, 1995);
    EXPECT_EQ(bench.log, (QStringList{
                             "Card(0).MouseDown 1 300,300",
                             "Card(0).MouseMove 1 4500,2250",
                             "Card(0).MouseMove 1 -3000,9000",
                             "Card(0).MouseDown 2 -3000,9000",
                             "Card(0).MouseUp 1 -3000,9000",
                             "Card(0).MouseMove 2 -1500,9000",
                             "Card(0).MouseUp 2 -1500,9000",
                             "Form.MouseMove 0 4995,1995",
                         }));
}

// A control disabled or hidden while it holds the capture lets go of it: the rest of that
// press raises nothing, on it or anywhere else; the next press is taken as usual.
TEST_F(PlatformTest, AControlThatCannotTakeTheMouseAnyMoreLosesTheCapture)
{
    const std::vector<std::pair<const char*, std::function<void(ql::Label&)>>> cases = {
        {"disabled", [](ql::Label& l) { l.setEnabled(false); }},
        {"hidden", [](ql::Label& l) { l.setVisible(false); }},
    };
    // Both cases run on the same bench, so each one restores Card(0) at its end.
    for (const auto& [what, takeAway] : cases) {
        SCOPED_TRACE(what);
        ql::Label& card = bench.label(QStringLiteral("Card"), 0);
        Pupil pupil(bench);
        bench.log.clear();
        pupil.press(300, 300);
        // Taken away while Card(0) holds the capture from the press just made.
        takeAway(card);
        // Nothing from here through the final release is logged, not even on Card(5), which lies
        // under the pointer when the left button comes up.
        pupil.moveTo(600, 300);
        pupil.press(600, 300, Qt::RightButton);
        pupil.release(600, 300, Qt::RightButton);
        pupil.moveTo(2250, 750); // over Card(5)
        pupil.release(2250, 750);
        pupil.moveTo(4995, 1995);
        EXPECT_EQ(bench.log, (QStringList{"Card(0).MouseDown 1 300,300", "Form.MouseMove 0 4995,1995"}));
        bench.log.clear();
        pupil.click(2250, 750);
        // Card(5) reports 750,750 for a window place of 2250,750, which matches its left edge at
        // 1500 and its top at 0.
        EXPECT_EQ(bench.log, (QStringList{"Card(5).MouseMove 0 750,750", "Card(5).MouseDown 1 750,750",
                                          "Card(5).MouseUp 1 750,750", "Card(5).Click 0 0,0"}));
        // Both setters are called so the next case starts with Card(0) enabled and visible,
        // whichever one was taken away.
        card.setEnabled(true);
        card.setVisible(true);
    }
}

TEST_F(PlatformTest, ClickNeedsTheLeftButtonReleasedOverTheControl)
{
    Pupil pupil(bench);
    // Only this left click raises Click. The right click does not, and neither does the left press
    // over Card(0) released over the bare window.
    pupil.click(300, 300);
    pupil.click(300, 300, Qt::RightButton);
    pupil.press(300, 300);
    pupil.release(5000, 2000);
    QStringList clicks = bench.log.filter(QStringLiteral(".Click"));
    EXPECT_EQ(clicks, (QStringList{"Card(0).Click 0 0,0"}));
}

TEST_F(PlatformTest, AWindowMayUnloadItselfInsideItsHandler)
{
    bench.unloadOnClick = true;
    Pupil pupil(bench);
    // The Click handler unloads the bench while the click is still being handled.
    pupil.click(300, 300);
    EXPECT_FALSE(bench.isLoaded());
    settle();
    // Reaching a control loads the window again, hidden, from its content.
    EXPECT_EQ(bench.label(QStringLiteral("Card"), 5).Caption(), QStringLiteral("B"));
    EXPECT_TRUE(bench.isLoaded());
    // The reload triggered by reaching the label loads the window but does not show it.
    EXPECT_FALSE(bench.isVisible());
}

TEST_F(PlatformTest, NewArrayElementsAreHiddenCopiesThatVanishOnUnload)
{
    auto& first = bench.label(QStringLiteral("Card"), 0);
    // Element 0 is changed before the copy is made, so the checks below show the copy takes
    // element 0's current values rather than the content's.
    first.setCaption(QStringLiteral("changed"));
    first.setLeft(123.5f);
    // Indices need not be consecutive: the array now holds 0, 5 and 300, listed in ascending
    // order.
    auto& copy = static_cast<ql::Label&>(bench.loadElement(QStringLiteral("Card"), 300));
    EXPECT_FALSE(copy.Visible());
    EXPECT_EQ(copy.Caption(), QStringLiteral("changed"));
    EXPECT_EQ(copy.Left(), 123.5f);
    EXPECT_EQ(bench.indices(QStringLiteral("Card")), (std::vector<int16_t>{0, 5, 300}));
    // Loading an index that already exists throws instead of replacing the element.
    EXPECT_THROW(bench.loadElement(QStringLiteral("Card"), 5), ql::RuntimeFault);
    bench.Unload();
    // After Unload, hasControl answers false for the copy, while control() throws a RuntimeFault.
    EXPECT_FALSE(bench.hasControl(QStringLiteral("Card"), 300));
    EXPECT_THROW(bench.control(QStringLiteral("Card"), 300), ql::RuntimeFault);
}

// A circle is shown in whatever look it was last given, also when it goes back to a look it
// had before (and the same window drew then).
TEST_F(PlatformTest, ACircleShowsEachLookItIsGiven)
{
    // Card(5) starts at 1500 across, 100 pixels at 15 a pixel, the same x the ring starts at, so
    // it is hidden to let the grab show the ring itself.
    bench.label(QStringLiteral("Card"), 5).setVisible(false);
    ql::Shape& ring = bench.shape(QStringLiteral("Ring")); // a circle 100 pixels wide at (100, 0)
    ring.setBackStyle(1);
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 160, 0), black(0, 0, 0);
    const struct {
        QColor fill, border;
        int borderWidth;
    } looks[] = {{red, black, 3}, {blue, black, 3}, {red, black, 3}, {red, green, 3}, {blue, green, 3}, {red, black, 3}};
    for (const auto& look : looks) {
        ring.setBackColor(look.fill);
        ring.setBorderColor(look.border);
        ring.setBorderWidth(look.borderWidth);
        // The grab is in pixels. The ring spans 100 to 200 across and 0 to 100 down, so (150, 50)
        // is its centre and (101, 50) lies one pixel inside its left edge, within the 3-pixel
        // border.
        const QImage shot = bench.window()->grab().toImage();
        SCOPED_TRACE(look.fill.name().toStdString() + " in " + look.border.name().toStdString());
        EXPECT_EQ(shot.pixelColor(150, 50), look.fill);
        EXPECT_EQ(shot.pixelColor(101, 50), look.border); // on the outline, three pixels wide
    }
}

TEST_F(PlatformTest, ZOrderChangesWhoTakesTheMouse)
{
    Pupil pupil(bench);
    // ZOrder(0) brings Under in front of Card(0), so Under takes the move; ZOrder(1) sends it
    // behind, and Card(0) takes the same move.
    bench.image(QStringLiteral("Under")).ZOrder(0);
    pupil.moveTo(300, 300);
    bench.image(QStringLiteral("Under")).ZOrder(1);
    pupil.moveTo(300, 300);
    EXPECT_EQ(bench.log, (QStringList{"Under.MouseMove 0 300,300", "Card(0).MouseMove 0 300,300"}));
}

TEST_F(PlatformTest, PositionsKeepTheirExactValues)
{
    auto& card = bench.label(QStringLiteral("Card"), 0);
    // Positions are kept as the floats given, not rounded to whole pixels or units.
    card.Move(1234.567f, 89.1f);
    EXPECT_EQ(card.Left(), 1234.567f);
    EXPECT_EQ(card.Top(), 89.1f);
}

TEST_F(PlatformTest, ValuesSetFromCodeRaiseClick)
{
    bench.checkBox(QStringLiteral("Check1")).setValue(1);
    // Setting the value it already has raises no Click.
    bench.checkBox(QStringLiteral("Check1")).setValue(1); // unchanged: no click
    // Choosing Option1(1) from code raises its Click and clears Option1(0).
    bench.option(QStringLiteral("Option1"), 1).setValue(true);
    EXPECT_EQ(bench.log, (QStringList{"Check1.Click 0 0,0", "Option1(1).Click 0 0,0"}));
    EXPECT_FALSE(bench.option(QStringLiteral("Option1"), 0).Value());
}

// A timer ticks only while it is enabled, has an interval and its window is loaded: firing it
// in any other state is reported (a test that did so would pass where the pupil sees nothing
// happen) and raises nothing.
TEST_F(PlatformTest, TimersTickOnlyWhileEnabledAndLoaded)
{
    auto& timer = bench.timer(QStringLiteral("Timer1"));
    struct Case {
        const char* state;
        std::function<void()> make;
        bool ticks;
    };
    // The cases are applied in turn, each on top of the state the previous ones left.
    const std::vector<Case> cases = {
        {"as loaded: disabled", [] {}, false},
        {"enabled", [&] { timer.setEnabled(true); }, true},
        {"enabled with an interval of 0", [&] { timer.setInterval(0); }, false},
        {"an interval again", [&] { timer.setInterval(100); }, true},
        {"disabled again", [&] { timer.setEnabled(false); }, false},
        {"enabled, its window unloaded", [&] { timer.setEnabled(true); bench.Unload(); }, false},
    };
    QStringList reported;
    // Faults are collected here instead of failing the test, because firing a stopped timer is
    // expected to report one.
    ql::setFaultHook([&](const QString& m) { reported << m; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.make();
        bench.log.clear();
        reported.clear();
        EXPECT_EQ(timer.isRunning(), c.ticks);
        // fire() raises Timer1's event only when the timer is running. Otherwise it raises nothing
        // and reports a single fault that names Timer1.
        timer.fire();
        EXPECT_EQ(bench.log, c.ticks ? QStringList{"Timer1.Timer 0 0,0"} : QStringList{});
        EXPECT_EQ(reported.size(), c.ticks ? 0 : 1) << reported.join(QLatin1Char(' ')).toStdString();
        if (!c.ticks && !reported.isEmpty())
            EXPECT_TRUE(reported[0].contains(QLatin1String("Timer1"))) << reported[0].toStdString();
    }
    // Puts back a hook that fails the test on any fault, for the tests that follow.
    ql::setFaultHook([](const QString& m) { ADD_FAILURE() << "fault in a handler: " << m.toStdString(); });
}

// Run on the real event loop with a real QTimer: a copy of an enabled timer ticks by itself.
TEST_F(PlatformTest, ACopyOfARunningTimerTicksOnTheEventLoop)
{
    bench.timer(QStringLiteral("Tick"), 0).setEnabled(true);
    // The copy is made while Tick(0) is enabled and so starts enabled itself.
    auto& copy = static_cast<ql::Timer&>(bench.loadElement(QStringLiteral("Tick"), 1));
    EXPECT_TRUE(copy.Enabled());
    // Disabling the original afterwards leaves the copy running: over the 200 ms of the real event
    // loop only Tick(1) logs a tick.
    bench.timer(QStringLiteral("Tick"), 0).setEnabled(false);
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(bench.log.contains(QStringLiteral("Tick(1).Timer 0 0,0"))) << bench.log.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(bench.log.contains(QStringLiteral("Tick(0).Timer 0 0,0")));
}

// A double click as a pupil makes it: the second press is never a MouseDown; where the window
// answers DblClick it raises that instead of a click; elsewhere its release is a click of its own.
TEST_F(PlatformTest, ASecondQuickClickIsADblClickWhereOneIsAnsweredElseAClick)
{
    // In the card cases the second press logs no MouseDown: DblClick replaces the second Click,
    // and a MouseUp follows. The bare window has no DblClick handler, so its second release is
    // another MouseUp and Click. The check box raises only moves and clicks, so it logs two
    // clicks. The option logs one click, because its second click lands on an option already
    // chosen.
    const std::vector<PlaceCase> cases = {
        {"a card", 300, 300,
         {"Card(0).MouseMove 0 300,300", "Card(0).MouseDown 1 300,300", "Card(0).MouseUp 1 300,300", "Card(0).Click 0 0,0",
          "Card(0).DblClick", "Card(0).MouseUp 1 300,300"}},
        {"another card of the array", 2250, 750,
         {"Card(5).MouseMove 0 750,750", "Card(5).MouseDown 1 750,750", "Card(5).MouseUp 1 750,750", "Card(5).Click 0 0,0",
          "Card(5).DblClick", "Card(5).MouseUp 1 750,750"}},
        {"the bare window", 4995, 1995,
         {"Form.MouseMove 0 4995,1995", "Form.MouseDown 1 4995,1995", "Form.MouseUp 1 4995,1995", "Form.Click 0 0,0",
          "Form.MouseUp 1 4995,1995", "Form.Click 0 0,0"}},
        {"a check box", 150, 3150, {"Check1.MouseMove 0 150,150", "Check1.Click 0 0,0", "Check1.Click 0 0,0"}},
        {"an option not chosen", 3150, 3150, {"Option1(1).MouseMove 0 150,150", "Option1(1).Click 0 0,0"}},
    };
    Pupil pupil(bench);
    expectEventsAt(bench, cases, [&](float x, float y) { pupil.doubleClick(x, y); });
    // The check box's two clicks tick it and then clear it, leaving the value at 0.
    EXPECT_EQ(bench.checkBox(QStringLiteral("Check1")).Value(), 0) << "ticked, then cleared";
    EXPECT_TRUE(bench.option(QStringLiteral("Option1"), 1).Value());
    EXPECT_FALSE(bench.option(QStringLiteral("Option1"), 0).Value());

    // The click after a double click is a plain click again.
    bench.log.clear();
    pupil.click(300, 300);
    EXPECT_EQ(bench.log, (QStringList{"Card(0).MouseMove 0 300,300", "Card(0).MouseDown 1 300,300",
                                      "Card(0).MouseUp 1 300,300", "Card(0).Click 0 0,0"}));
}

// A copy made by Load keeps element 0's value, as a copied check box does, and changes no
// other option; each later choice, by a click or from code, clears the other options of its
// own container and of no other.
TEST_F(PlatformTest, ACopiedOptionKeepsItsValueAndAChoiceClearsOnlyItsContainer)
{
    auto option = [this](int16_t i) -> ql::OptionButton& { return bench.option(QStringLiteral("Option1"), i); };
    Pupil pupil(bench);
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<bool> values; // Option1(0), (1), then the copies (2), (3) once they exist
        QStringList events;
    };
    // The steps run in order on one bench. Option1(2) and Option1(3) only appear in values once
    // the steps that load them have run.
    const Step steps[] = {
        {"the pupil chooses the second option", [&] { pupil.click(3150, 3150); }, {false, true}, {"Option1(1).Click 0 0,0"}},
        {"a copy of the first, not chosen", [&] { bench.loadElement(QStringLiteral("Option1"), 2); }, {false, true, false}, {}},
        {"the first chosen from code", [&] { option(0).setValue(true); }, {true, false, false}, {"Option1(0).Click 0 0,0"}},
        {"a copy of the first, chosen", [&] { bench.loadElement(QStringLiteral("Option1"), 3); }, {true, false, false, true}, {}},
        {"the chosen copy shown and clicked",
         [&] {
             option(3).Move(1500, 3500);
             option(3).setVisible(true);
             // Clicking the copy clears Option1(0) even though the copy, already chosen, raises no
             // Click.
             pupil.click(1650, 3650);
         },
         {false, false, false, true},
         {}}, // already chosen: no Click
        {"the first clicked", [&] { pupil.click(1650, 3150); }, {true, false, false, false}, {"Option1(0).Click 0 0,0"}},
        {"the chosen one cleared from code", [&] { option(0).setValue(false); }, {false, false, false, false}, {}},
    };
    for (const Step& s : steps) {
        bench.log.clear();
        s.act();
        std::vector<bool> values;
        for (int16_t i : bench.indices(QStringLiteral("Option1")))
            values.push_back(option(i).Value());
        EXPECT_EQ(values, s.values) << s.what;
        EXPECT_EQ(bench.log.filter(QStringLiteral("Click")), s.events) << s.what;
        // Option2 sits in a frame, a container of its own, so no step here ever clears it.
        EXPECT_TRUE(bench.option(QStringLiteral("Option2")).Value()) << s.what << ": the option in the frame is of its own group";
    }
}

// A check box or option button takes a click anywhere in its box, also right of its caption.
TEST_F(PlatformTest, CheckBoxesAndOptionsTakeAClickAnywhereInTheirBox)
{
    const std::vector<PlaceCase> cases = {
        {"the check box, right of its caption", 1440, 3060, {"Check1.Click 0 0,0"}},
        {"the second option, right of its caption", 4440, 3330, {"Option1(1).Click 0 0,0"}},
        {"just below the check box", 1440, 3420, {"Form.Click 0 0,0"}},
        {"just right of the second option", 4560, 3150, {"Form.Click 0 0,0"}},
    };
    Pupil pupil(bench);
    // Only Click entries are compared; moves, presses and releases are filtered out.
    expectEventsAt(bench, cases, [&](float x, float y) { pupil.click(x, y); }, QStringLiteral("Click"));
    EXPECT_EQ(bench.checkBox(QStringLiteral("Check1")).Value(), 1);
    EXPECT_TRUE(bench.option(QStringLiteral("Option1"), 1).Value());
}

TEST_F(PlatformTest, ACopyOfATickedBoxIsTickedWithoutAClick)
{
    // Box(0) is ticked and the log cleared first, so only events raised by making the copy could
    // show up.
    bench.checkBox(QStringLiteral("Box"), 0).setValue(1);
    bench.log.clear();
    auto& copy = static_cast<ql::CheckBox&>(bench.loadElement(QStringLiteral("Box"), 1));
    EXPECT_EQ(copy.Value(), 1);
    EXPECT_TRUE(bench.log.isEmpty()) << bench.log.join(QLatin1Char(' ')).toStdString();
}

TEST_F(PlatformTest, BringingAWindowToTheFrontSaysNothing)
{
    // qtMessagesDuring collects the Qt log messages raised while the lambda runs; showing a window
    // that is already shown three times must raise none.
    const QStringList messages = qtMessagesDuring([&] {
        for (int i = 0; i < 3; ++i)
            bench.Show();
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST(Faults, AWindowWhoseLoadFailsIsNeverShownHalfBuilt)
{
    struct Broken : ql::Form {
        Broken() : Form(QStringLiteral("TestBench")) {}
        // Sets one caption, then reaches a label the content does not have, so Load fails partway
        // through.
        void Form_Load() override
        {
            label(QStringLiteral("Card"), 0).setCaption(QStringLiteral("set up"));
            label(QStringLiteral("Missing")).setCaption(QStringLiteral("never"));
        }
    };
    QStringList reported;
    ql::setFaultHook([&](const QString& m) { reported << m; });
    Broken broken;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // runGuarded reports the fault through the hook instead of letting it escape.
        ql::runGuarded(QStringLiteral("menu row"), [&] { broken.Show(); });
        settle();
        // After each failed attempt the window counts as unloaded and is absent from loadedForms.
        // A second Show therefore loads again from the start and fails the same way, adding one
        // more report.
        EXPECT_FALSE(broken.isLoaded()) << "attempt " << attempt;
        const std::vector<ql::Form*> loaded = ql::loadedForms();
        EXPECT_TRUE(std::find(loaded.begin(), loaded.end(), &broken) == loaded.end());
        ASSERT_EQ(reported.size(), attempt);
        EXPECT_TRUE(reported.back().contains(QStringLiteral("Missing"))) << reported.back().toStdString();
    }
    ql::setFaultHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
}

// Twips to pixels, to the nearest, halves away from 0; values past X11's 16-bit coordinates
// are held at 32767 pixels either way instead of wrapping round or overflowing the conversion.
TEST(Units, TwipsTurnIntoPixelsWithoutOverflow)
{
    // At 15 units a pixel: 7.5 gives 0.5, which rounds away from 0 to 1, and 7.4 gives 0; 15360
    // gives 1024. 491505 gives exactly 32767, and 491520 would give 32768, so it is held at 32767.
    // NaN gives 0.
    const std::vector<std::pair<float, int>> cases = {
        {0, 0},    {15, 1},   {7.5f, 1},  {7.4f, 0},  {-7.5f, -1}, {-15, -1}, {15360, 1024},
        {491505, 32767}, {491520, 32767}, {-491520, -32767}, {1e6f, 32767},
        {1e12f, 32767}, {-1e12f, -32767}, {3e10f, 32767},
        {std::numeric_limits<float>::infinity(), 32767}, {-std::numeric_limits<float>::infinity(), -32767},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& [twips, pixels] : cases)
        EXPECT_EQ(ql::toPixels(twips), pixels) << twips;
}

TEST(Faults, AFaultInAHandlerIsReportedAndTheCourseGoesOn)
{
    QStringList reported;
    ql::setFaultHook([&](const QString& m) { reported << m; });
    // The fault thrown inside the handler is caught by runGuarded and reported once, with its
    // message naming the missing control.
    ql::runGuarded(QStringLiteral("X.Label1_Click"), [] { throw ql::RuntimeFault(QStringLiteral("control Label9 does not exist")); });
    ql::setFaultHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(QStringLiteral("Label9")));
}

TEST(Pictures, MissingFilesShowNothingAndCursorsFallBack)
{
    const ql::Picture missing = ql::LoadPicture(QStringLiteral("Images\\no_such_picture.jpg"));
    EXPECT_TRUE(missing.isEmpty());
    // A missing picture is still a value: it is empty, yet still hands out a cursor, here the
    // pointing hand.
    EXPECT_EQ(missing.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ql::LoadPicture(QStringLiteral("Images\\no_busy_m.cur")).cursor().shape(), Qt::BusyCursor);
    // A default-constructed Picture gives the plain arrow.
    EXPECT_EQ(ql::Picture().cursor().shape(), Qt::ArrowCursor);
}

TEST(Pictures, PathsMatchWithoutRegardToCaseAndCursorsKeepTheirHotSpot)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Images"));
    // A 2x2 cursor with its hot spot at (1, 0): header, one entry, a tiny 32-bit DIB.
    QByteArray cur;
    // Writes 16- and 32-bit values low byte first, as the file format stores them.
    auto put16 = [&](int v) { cur.append(char(v & 255)).append(char((v >> 8) & 255)); };
    auto put32 = [&](int v) { put16(v & 0xFFFF); put16(v >> 16); };
    put16(0); put16(2); put16(1);
    cur.append(char(2)).append(char(2)).append(char(0)).append(char(0));
    // The entry holds the hot spot (1, 0), then the image's size, 64 bytes (40 of header, 16 of
    // pixels, 8 of mask), and its offset, 22 (a 6-byte header plus a 16-byte entry).
    put16(1); put16(0); put32(40 + 16 + 8); put32(22);
    // The height is 4 for a 2-pixel-high cursor, because the pixel rows and the mask rows are
    // counted together.
    put32(40); put32(2); put32(4); put16(1); put16(32); put32(0); put32(16 + 8); put32(0); put32(0); put32(0); put32(0);
    cur.append(QByteArray(16, char(0xFF))).append(QByteArray(8, char(0)));
    // Saved with mixed case so the lookup below, in lower case with a backslash, shows that case
    // and separator are ignored.
    QFile f(dir.path() + QStringLiteral("/Images/H_Point.CUR"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cur);
    f.close();
    const QString before = ql::assetRoot();
    ql::setAssetRoot(dir.path());
    EXPECT_EQ(ql::resolveAsset(QStringLiteral("images\\h_point.cur")), f.fileName());
    EXPECT_EQ(ql::readCursorHotSpot(f.fileName()), QPoint(1, 0));
    // The asset root is shared by every test, so it is restored before any later test runs.
    ql::setAssetRoot(before);
}

// Two folders hold a picture of the same name: each load reads the file it resolves to.
TEST(Pictures, TheCacheKnowsWhichFileAPictureCameFrom)
{
    QTemporaryDir red, blue;
    for (auto [dir, colour] : {std::pair{&red, Qt::red}, std::pair{&blue, Qt::blue}}) {
        ASSERT_TRUE(QDir(dir->path()).mkpath(QStringLiteral("Images")));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(dir->path() + QStringLiteral("/Images/swatch.bmp")));
    }
    const QString before = ql::assetRoot();
    ql::setAssetRoot(red.path());
    const QColor first = ql::LoadPicture(QStringLiteral("Images\\swatch.bmp")).pixmap().toImage().pixelColor(0, 0);
    ql::setAssetRoot(blue.path());
    // The same relative name now resolves to the blue folder, and the load reads that file instead
    // of returning the red picture loaded under the same name.
    const QColor second = ql::LoadPicture(QStringLiteral("Images\\swatch.bmp")).pixmap().toImage().pixelColor(0, 0);
    // A different spelling of the same file gives the blue picture too.
    const QColor sameFile = ql::LoadPicture(QStringLiteral("images/SWATCH.bmp")).pixmap().toImage().pixelColor(0, 0);
    ql::setAssetRoot(before);
    EXPECT_EQ(first, QColor(Qt::red));
    EXPECT_EQ(second, QColor(Qt::blue));
    EXPECT_EQ(sameFile, QColor(Qt::blue));
}

TEST(Colours, ParsedFromEveryForm)
{
    // The &H forms are read low byte first as red: &H0000FFFF is red 255, green 255, blue 0.
    // &H8000000F, with its top bit set, maps to grey 192. "QB(12)" and QBColor take the numbers of
    // the QBColor table.
    const std::vector<std::pair<QString, QColor>> cases = {
        {"&H0000FFFF", QColor(255, 255, 0)}, {"&H00FF0000", QColor(0, 0, 255)}, {"&H00FF8080", QColor(128, 128, 255)},
        {"RGB(48, 133, 214)", QColor(48, 133, 214)}, {"#102030", QColor(16, 32, 48)}, {"QB(12)", QColor(255, 0, 0)},
        {"&H8000000F", QColor(192, 192, 192)},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(ql::parseColor(text), colour) << text.toStdString();
    // A colour name is not one of the accepted forms, and it throws ContentError.
    EXPECT_THROW(ql::parseColor(QStringLiteral("blue")), ql::ContentError);
    EXPECT_EQ(ql::QBColor(9), QColor(0, 0, 255));
    EXPECT_EQ(ql::QBColor(14), QColor(255, 255, 0));
}

TEST(NumberTexts, WrittenAndReadAsTheCourseDoes)
{
    // Str puts a blank where a minus sign would stand; StrNoBlank leaves it out.
    EXPECT_EQ(ql::Str(5), QStringLiteral(" 5"));
    EXPECT_EQ(ql::Str(-3), QStringLiteral("-3"));
    EXPECT_EQ(ql::StrNoBlank(12), QStringLiteral("12"));
    // Val skips blanks and stops at the first character that is not part of a number: " 1 2" reads
    // 12, "12 protons" reads 12, and text with no leading digits, or an empty text, reads 0.
    const std::vector<std::pair<QString, double>> vals = {{"12 protons", 12}, {" 1 2", 12}, {"abc", 0}, {"-4", -4}, {"", 0}};
    for (const auto& [text, value] : vals)
        EXPECT_EQ(ql::Val(text), value) << text.toStdString();
    // Format0 rounds halves away from zero, so 2.5 gives "3" and -2.5 gives "-3"; -0.4 gives "0",
    // with no sign.
    const std::vector<std::pair<double, QString>> formats = {{2.5, "3"}, {-2.5, "-3"}, {2.4999, "2"}, {0.5, "1"}, {-0.4, "0"}};
    for (const auto& [value, text] : formats)
        EXPECT_EQ(ql::Format0(value), text) << value;
}

TEST(RandomNumbers, UniformAndSeedable)
{
    ql::seedRandom(7);
    const double a = ql::Rnd();
    // Reseeding with the same number repeats the same sequence.
    ql::seedRandom(7);
    EXPECT_EQ(ql::Rnd(), a);
    for (int i = 0; i < 1000; ++i) {
        // RandomChoice(n) stays within 0 to n - 1.
        const int c = ql::RandomChoice(6);
        ASSERT_GE(c, 0);
        ASSERT_LT(c, 6);
    }
    // The fixed seed is cleared so that Randomize seeds from the clock; two seeds taken in quick
    // succession must still differ.
    ql::setFixedSeed(std::nullopt);
    ql::Randomize();
    const double first = ql::Rnd();
    ql::Randomize();
    EXPECT_NE(ql::Rnd(), first) << "two quick seeds from the clock differ";
}

TEST(Content, MalformedContentNamesFileAndField)
{
    // Each piece of content must throw ContentError with the file name and the given fragment in
    // its message. The fragments are: a box of three numbers naming its control, a bad colour, an
    // unknown kind, an unknown style, an index given twice, an unknown element in "without", and a
    // text cut short, which names the file.
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {R"j({"window":"W","controls":[{"kind":"label","name":"L","box":[0,0,1]}]})j", "L"},
        {R"j({"window":"W","controls":[{"kind":"label","name":"L","box":[0,0,1,1],"colour":"x"}]})j", "colour"},
        {R"j({"window":"W","controls":[{"kind":"blob","name":"B","box":[0,0,1,1]}]})j", "blob"},
        {R"j({"window":"W","controls":[{"style":"nope","name":"L","box":[0,0,1,1]}]})j", "nope"},
        {R"j({"window":"W","controls":[{"kind":"label","name":"L","index":1,"box":[0,0,1,1]},{"kind":"label","name":"L","index":1,"box":[0,0,1,1]}]})j", "twice"},
        {R"j({"window":"W","controls":[{"use":"navbar-info","without":["Label3(9)"]}]})j", "Label3(9)"},
        {R"j({"window":"W","controls":[)j", "W.json"},
    };
    for (const auto& [json, fragment] : cases) {
        try {
            ql::parseWindowContent(QStringLiteral("W.json"), json);
            ADD_FAILURE() << "accepted: " << json.toStdString();
        } catch (const ql::ContentError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(fragment)) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("W.json"))) << e.what();
        }
    }
}

TEST(Fonts, DrawnAtAFixedPixelSizeWithSymbolCaptionsInUnicode)
{
    // Points turn into pixels at 4 pixels for 3 points: 8.25 gives 11, 17.25 gives 23 and 32.25
    // gives 43.
    const std::vector<std::pair<float, int>> sizes = {{8.25f, 11}, {17.25f, 23}, {24, 32}, {32.25f, 43}, {36, 48}};
    for (auto [points, pixels] : sizes)
        EXPECT_EQ(ql::makeFont({QStringLiteral("Arial"), points, true}).pixelSize(), pixels) << points;
    // Times New Roman is replaced by Liberation Serif.
    EXPECT_EQ(ql::makeFont({QStringLiteral("Times New Roman"), 12}).family(), QStringLiteral("Liberation Serif"));
    ql::Label arrow(QStringLiteral("Label3"), 4);
    arrow.setFont({QStringLiteral("Symbol"), 32.25f, true});
    arrow.setCaption(QStringLiteral("\u00AE"));
    // In the Symbol font the caption given as U+00AE reads back as U+2192.
    EXPECT_EQ(arrow.Caption(), QString(QChar(0x2192)));
}

TEST(CardLibrary, CallsReachTheInstalledLibrary)
{
    struct Recording : ql::CardLibrary {
        std::vector<std::pair<quintptr, int>>* calls;
        // InitializeDeck is logged with -1 in the card field, so it stays apart from the
        // RemoveCard calls.
        int InitializeDeck(quintptr w) override { calls->push_back({w, -1}); return 1; }
        int RemoveCard(quintptr w, int id) override { calls->push_back({w, id}); return 1; }
    };
    std::vector<std::pair<quintptr, int>> calls;
    auto fake = std::make_unique<Recording>();
    fake->calls = &calls;
    ql::setCards(std::move(fake));
    ql::cards().InitializeDeck(42);
    ql::cards().RemoveCard(42, 0);
    // Setting nullptr puts the default library back, so the third call adds nothing to calls.
    ql::setCards(nullptr);
    ql::cards().RemoveCard(42, 0); // the default library does nothing
    EXPECT_EQ(calls, (std::vector<std::pair<quintptr, int>>{{42, -1}, {42, 0}}));
}
