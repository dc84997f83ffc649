// The pages of Chemical Equations and Atomic Structure that do more than reveal: the starter's
// answer buttons (51), the helium animation (61), the blinking atomic number (64) and the
// lithium and beryllium twins (65 and its window outside the page table).
#include "course_fixture.h"

#include "pages/Atomsanimation.h"
#include "pages/Atomslithium.h"
#include "platform/assets.h"
#include "platform/color.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <set>

using namespace quillon;
using namespace testing_quillon;

namespace {

// Page numbers in the course's page table; the beryllium window has none of its own and reports
// page 65.
constexpr int kStarterPage = 51;
constexpr int kHeliumPage = 61;
constexpr int kAtomicNumberPage = 64;
constexpr int kLithiumPage = 65;

// The two colours the blinking numbers alternate between.
const QColor kBlue = ql::RGB(0, 0, 255);
const QColor kRed = ql::RGB(255, 0, 0);

// Label3 is the button bar of these pages; index 4 is the step arrow that clickArrow presses.
void clickNav(ql::Form& page, int16_t index) { Pupil(page).click(page.label(QStringLiteral("Label3"), index)); }
void clickArrow(ql::Form& page) { clickNav(page, 4); }

// A click on an option button's caption, as a pupil would choose it.
void choose(ql::Form& page, int16_t option)
{
    // Clicks 600 twips in from the left edge and halfway down; settle then lets any unload or
    // window switch the choice triggers finish before the caller checks.
    const ql::Control& o = page.control(QStringLiteral("Option1"), option);
    Pupil(page).click(o.Left() + 600, o.Top() + o.Height() / 2);
    settle();
}

// Returns the indices in first..last, both included, whose control is visible; an empty set means
// none shows.
std::set<int> shownIndices(ql::Form& page, const QString& name, int first, int last)
{
    std::set<int> shown;
    for (int i = first; i <= last; ++i)
        if (page.control(name, static_cast<int16_t>(i)).Visible())
            shown.insert(i);
    return shown;
}

// Inclusive on both ends; first greater than last gives an empty set.
std::set<int> range(int first, int last)
{
    std::set<int> r;
    for (int i = first; i <= last; ++i)
        r.insert(i);
    return r;
}

// ---- page 51: the answer buttons ----

struct Answer {
    // The Label3 index that shows this answer.
    int16_t button;
    // Shape1 indices of the answer's balls; each ball's letter is Label7 at the same index plus 7.
    int firstBall, lastBall;
    // What the answer writes into the table: names into Label7(35..37), counts into
    // Label7(38..40).
    QStringList names, counts;
};

// The three models take balls 3–8, 9–17 and 18–26, together the whole 3..26 range checked below.
const Answer kAnswers[] = {
    {4, 3, 8, {"copper", "sulphur", "oxygen"}, {"1", "1", "4"}},
    {5, 9, 17, {"calcium", "nitrogen", "oxygen"}, {"1", "2", "6"}},
    {6, 18, 26, {"nitrogen", "hydrogen", "oxygen"}, {"2", "4", "3"}},
};

// The parameter is an order of indices into kAnswers, repeats allowed.
class StarterAnswers : public CourseTest, public ::testing::WithParamInterface<std::vector<int>> {};

} // namespace

TEST_P(StarterAnswers, EachButtonShowsItsOwnModelAndTable)
{
    ql::Form& page = openPage(kStarterPage);
    EXPECT_TRUE(shownIndices(page, QStringLiteral("Shape1"), 3, 26).empty());
    EXPECT_TRUE(shownIndices(page, QStringLiteral("Label7"), 10, 40).empty());
    // Each click must leave only its own model showing, so balls from an earlier answer have to be
    // hidden again.
    for (const int which : GetParam()) {
        const Answer& a = kAnswers[which];
        SCOPED_TRACE(a.button);
        clickNav(page, a.button);
        EXPECT_EQ(shownIndices(page, QStringLiteral("Shape1"), 3, 26), range(a.firstBall, a.lastBall));
        // Letters 10..33 follow balls 3..26 with an offset of 7; button 5, for instance, shows
        // balls 9..17 and letters 16..24.
        EXPECT_EQ(shownIndices(page, QStringLiteral("Label7"), 10, 33), range(a.firstBall + 7, a.lastBall + 7));
        // The table heading and cells 34..40 show after any answer.
        EXPECT_EQ(shownIndices(page, QStringLiteral("Label7"), 34, 40), range(34, 40));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(page.label(QStringLiteral("Label7"), static_cast<int16_t>(35 + k)).Caption(), a.names[k]);
            EXPECT_EQ(page.label(QStringLiteral("Label7"), static_cast<int16_t>(38 + k)).Caption(), a.counts[k]);
        }
        // The button stays enabled and the page stays put, so the same answer can be chosen twice
        // in a row, as in the {1, 1} order.
        EXPECT_TRUE(page.label(QStringLiteral("Label3"), a.button).Enabled());
        EXPECT_EQ(CurrentPage, kStarterPage);
    }
}

// Orders in sequence, rotated, one answer repeated, and a longer mixed run.
INSTANTIATE_TEST_SUITE_P(AnyOrder, StarterAnswers,
                         ::testing::Values(std::vector<int>{0, 1, 2}, std::vector<int>{2, 0, 1}, std::vector<int>{1, 1},
                                           std::vector<int>{2, 2, 1, 0, 2}));

TEST_F(CourseTest, StarterLettersLieOnBallsOfTheirElement)
{
    ql::Form& page = openPage(kStarterPage);
    // Every letter's centre lies inside a ball of its own model that shows with it.
    for (const Answer& a : kAnswers) {
        for (int i = a.firstBall; i <= a.lastBall; ++i) {
            const ql::Control& letter = page.control(QStringLiteral("Label7"), static_cast<int16_t>(i + 7));
            const QPointF c = Pupil::centreOf(letter);
            // Any ball of the same model counts, not only the ball at the letter's own index.
            bool onABall = false;
            for (int b = a.firstBall; b <= a.lastBall; ++b) {
                const ql::Control& ball = page.control(QStringLiteral("Shape1"), static_cast<int16_t>(b));
                onABall |= QRectF(ball.Left(), ball.Top(), ball.Width(), ball.Height()).contains(c);
            }
            EXPECT_TRUE(onABall) << letter.key().toStdString();
        }
    }
}

// ---- page 61: the helium animation ----

namespace {

// The path of the picture in Image1; empty until a frame has been loaded.
QString frameShown(ql::Form& page) { return page.image(QStringLiteral("Image1")).picture().path(); }
// Two digits, zero-padded: frame(7) gives "heatom\\quillo07.jpg".
QString frame(int n) { return QStringLiteral("heatom\\quillo%1.jpg").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

TEST_F(CourseTest, HeliumFramesLoopFromTheFirstTick)
{
    auto& page = dynamic_cast<Atomsanimation&>(openPage(kHeliumPage));
    ql::Timer& timer = page.timer(QStringLiteral("Timer1"));
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 25);
    EXPECT_TRUE(frameShown(page).isEmpty()) << "nothing before the first tick";
    const char* legend[] = {"Images\\proton.jpg", "Images\\neutron.jpg", "Images\\electron.jpg"};
    for (int16_t i = 0; i < 3; ++i) {
        const ql::Picture& p = page.image(QStringLiteral("Image2"), i).picture();
        EXPECT_EQ(p.path(), QLatin1String(legend[i]));
        EXPECT_FALSE(p.isEmpty());
    }
    // Tick t shows frame t mod 30, so tick 30 wraps to frame 00 and tick 31 goes on to 01.
    for (int tick = 1; tick <= 31; ++tick) {
        timer.fire();
        ASSERT_EQ(frameShown(page), frame(tick % 30)) << "tick " << tick;
        EXPECT_FALSE(page.image(QStringLiteral("Image1")).picture().isEmpty());
    }
}

TEST_F(CourseTest, HeliumGoesOnFromTheFrameLastShownAfterARevisit)
{
    ql::Form& page = openPage(kHeliumPage);
    for (int i = 0; i < 7; ++i)
        page.timer(QStringLiteral("Timer1")).fire();
    ASSERT_EQ(frameShown(page), frame(7));
    clickNav(page, 3); // Next
    settle();
    ASSERT_FALSE(page.isLoaded());
    // The Next click left page 62 open; its Previous button brings page 61 back.
    clickNav(PageForm(kHeliumPage + 1), 2); // and back
    settle();
    ASSERT_TRUE(page.isLoaded());
    EXPECT_TRUE(page.timer(QStringLiteral("Timer1")).Enabled());
    page.timer(QStringLiteral("Timer1")).fire();
    // The frame counter outlives the unload: after seven ticks and a revisit the next tick shows
    // frame 8, not frame 1.
    EXPECT_EQ(frameShown(page), frame(8));
}

TEST_F(CourseTest, AMissingHeliumFrameKeepsTheLastOneAndTheLoopGoesOn)
{
    // A copy of the frames with the fourth one gone and the second unreadable.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = ql::assetRoot();
    QDir().mkpath(dir.path() + QStringLiteral("/heatom"));
    // Thirty frames, 00 to 29, copied from the real assets except number 4, which is skipped, and
    // number 2, which gets bytes that are not an image.
    for (int n = 0; n < 30; ++n) {
        const QString name = QStringLiteral("/heatom/quillo%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
        if (n == 4)
            continue;
        if (n == 2) {
            QFile broken(dir.path() + name);
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write("not a picture");
            continue;
        }
        ASSERT_TRUE(QFile::copy(before + name, dir.path() + name));
    }
    ql::Form& page = openPage(kHeliumPage);
    // The root is switched only after the page has opened, so the frames loaded on later ticks
    // come from the copy.
    ql::setAssetRoot(dir.path());
    // Ticks 2 and 4 hit the broken and the missing frame and keep showing the one before; ticks 3,
    // 5 and 6 show their own, so the count went on past each failure.
    const struct { int tick; QString shown; } expected[] = {
        {1, frame(1)}, {2, frame(1)}, {3, frame(3)}, {4, frame(3)}, {5, frame(5)}, {6, frame(6)}};
    for (const auto& e : expected) {
        page.timer(QStringLiteral("Timer1")).fire();
        EXPECT_EQ(frameShown(page), e.shown) << "tick " << e.tick;
        EXPECT_TRUE(page.timer(QStringLiteral("Timer1")).Enabled());
    }
    // The counter counts ticks, failed ones included.
    EXPECT_EQ(dynamic_cast<Atomsanimation&>(page).FrameNumber, 6);
    ql::setAssetRoot(before);
}

TEST_F(CourseTest, AtomBlockIsLoadedWithThePageButShownAtTheLastStep)
{
    // Page 58, whose block picture is loaded when it opens.
    ql::Form& page = openPage(58);
    const ql::Image& block = page.image(QStringLiteral("Image1"));
    EXPECT_EQ(block.picture().path(), QStringLiteral("Images\\atomblock.jpg"));
    EXPECT_FALSE(block.picture().isEmpty());
    // Four arrow clicks; the block must stay hidden until the fourth has run.
    for (int step = 1; step <= 4; ++step) {
        EXPECT_FALSE(block.Visible()) << "before step " << step;
        clickArrow(page);
    }
    EXPECT_TRUE(block.Visible());
}

// ---- pages 64 and 65: the blinking numbers ----

TEST_F(CourseTest, AtomicNumberBlinksFromTheLastStepStartingBlue)
{
    ql::Form& page = openPage(kAtomicNumberPage);
    ql::Timer& timer = page.timer(QStringLiteral("Timer1"));
    EXPECT_EQ(timer.Interval(), 250);
    clickArrow(page);
    clickArrow(page);
    // The timer is configured at 250 ms from the start but only enabled by the third click.
    EXPECT_FALSE(timer.Enabled()) << "nothing blinks before the third click";
    clickArrow(page);
    EXPECT_TRUE(timer.Enabled());
    // Label7(12) is the blinking number; the first tick turns it blue, and each tick after swaps
    // the colour.
    ql::Label& six = page.label(QStringLiteral("Label7"), 12);
    EXPECT_EQ(six.Caption(), QStringLiteral("6"));
    for (const QColor& c : {kBlue, kRed, kBlue, kRed, kBlue}) {
        timer.fire();
        EXPECT_EQ(six.ForeColor(), c);
    }
}

namespace {

// The twins: the window, its mass number, and the number's colours tick by tick.
struct TwinCase {
    // Class name of the window, used to choose it and to name the test.
    const char* name;
    // Expected caption of Label7(11).
    const char* massNumber;
    // Each entry is in the form parseStepItems reads, such as "Shape2(16..18)".
    std::vector<QStringList> steps; // what each arrow click uncovers
};

// The keys of the controls that turned visible since `before`; fails on any that turned hidden.
QStringList uncovered(ql::Form& page, std::map<QString, bool>& before)
{
    // Compares by key against the map: a control absent from it, or whose visibility has changed,
    // counts as uncovered and must now be visible.
    QStringList keys;
    for (const ql::Control* c : page.controls()) {
        auto it = before.find(c->key());
        if (it == before.end() || it->second != c->Visible()) {
            EXPECT_TRUE(c->Visible()) << c->key().toStdString() << " hidden";
            keys << c->key();
        }
        // The map is updated for every control, so the next call compares against this step and
        // not against the load.
        before[c->key()] = c->Visible();
    }
    // Sorted so the result does not depend on the order of controls.
    keys.sort();
    return keys;
}

// Lets gtest print a case by its window name.
void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }

class Twins : public CourseTest, public ::testing::WithParamInterface<TwinCase> {
protected:
    // Page 65, or the beryllium window reached from it.
    InfoPage& open()
    {
        // Always opens page 65 first; for Atomsbe, choosing option 1 replaces it with the
        // beryllium window.
        ql::Form& lithium = openPage(kLithiumPage);
        if (QLatin1String(GetParam().name) == QLatin1String("Atomslithium"))
            return dynamic_cast<InfoPage&>(lithium);
        choose(lithium, 1);
        return atomsbeWindow();
    }
};

} // namespace

TEST_P(Twins, MassNumberBlinksFromLoadUntilTheFirstClick)
{
    InfoPage& page = open();
    ASSERT_TRUE(page.isVisible());
    ql::Label& mass = page.label(QStringLiteral("Label7"), 11);
    EXPECT_EQ(mass.Caption(), QLatin1String(GetParam().massNumber));
    ql::Timer& timer = page.timer(QStringLiteral("Timer1"));
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 250);
    // Unlike page 64 the number blinks from load and turns red on the first tick.
    for (const QColor& c : {kRed, kBlue, kRed}) {
        timer.fire();
        EXPECT_EQ(mass.ForeColor(), c);
    }
    // The click stops the timer and leaves the number blue, whatever colour it had.
    clickArrow(page); // while red
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(mass.ForeColor(), kBlue);
}

TEST_P(Twins, ArrowStaysButTheCounterRestsAtTheLastStep)
{
    InfoPage& page = open();
    clickArrow(page);
    clickArrow(page);
    ASSERT_EQ(page.PageStep, 2);
    // At the last step Image10 shows the same picture as menuWindowImage11.
    EXPECT_EQ(page.image(QStringLiteral("Image10")).picture(), menuWindowImage11());
    EXPECT_TRUE(page.label(QStringLiteral("Label3"), 4).Enabled());
    // Visibility of every control in control order, recorded at the last step.
    std::vector<bool> before;
    for (const ql::Control* c : page.controls())
        before.push_back(c->Visible());
    Pupil pupil(page);
    for (int i = 0; i < 40000; ++i) // past a 16-bit counter's end
        pupil.click(page.label(QStringLiteral("Label3"), 4));
    // One more click after the counter would have passed 32767; PageStep still reads 2 and nothing
    // shows or hides.
    clickArrow(page);
    EXPECT_EQ(page.PageStep, 2);
    std::vector<bool> after;
    for (const ql::Control* c : page.controls())
        after.push_back(c->Visible());
    EXPECT_EQ(after, before);
    EXPECT_EQ(page.image(QStringLiteral("Image10")).picture(), menuWindowImage11());
}

TEST_P(Twins, NavigationActsAsPageSixtyFive)
{
    // Button 2 leads to page 64 and button 3 to 66; button 0 shows PageForm(0) while CurrentPage
    // stays 65.
    const struct { int16_t button; int page; } roads[] = {{2, 64}, {3, 66}, {0, 0}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.button);
        InfoPage& page = open();
        // The beryllium window reports page 65 and the page's caption, so both windows must behave
        // alike.
        EXPECT_EQ(CurrentPage, kLithiumPage);
        EXPECT_EQ(page.Caption(), QStringLiteral("Atomic Structure"));
        clickNav(page, road.button);
        settle();
        EXPECT_FALSE(page.isLoaded());
        EXPECT_EQ(CurrentPage, road.page == 0 ? kLithiumPage : road.page);
        EXPECT_TRUE(PageForm(road.page).isVisible());
        // The reached page is unloaded so the next road opens page 65 afresh.
        if (road.page != 0)
            PageForm(road.page).Unload();
        settle();
    }
}

TEST_P(Twins, StepsCountTheProtonsThenTheNeutrons)
{
    InfoPage& page = open();
    std::map<QString, bool> before;
    // Baseline at load, before the first arrow click.
    for (const ql::Control* c : page.controls())
        before[c->key()] = c->Visible();
    for (size_t s = 0; s < GetParam().steps.size(); ++s) {
        clickArrow(page);
        QStringList expected;
        // Each step item expands into name and index pairs, turned into control keys for
        // comparison with what uncovered finds.
        for (const QString& item : GetParam().steps[s])
            for (const InfoPage::Item& it : parseStepItems(item))
                expected << ql::controlKey(it.name, it.index);
        expected.sort();
        EXPECT_EQ(uncovered(page, before), expected) << "step " << s + 1;
    }
}

// Beryllium's steps uncover lithium's controls plus extra Shape2 and Label7 entries; the test
// names come from the parameter's name.
INSTANTIATE_TEST_SUITE_P(LithiumAndBeryllium, Twins,
                         ::testing::Values(TwinCase{"Atomslithium", "7",
                                                    {{"Label7(28)", "Shape2(16..18)", "Label7(21..23)"},
                                                     {"Label7(29)", "Shape2(13..15)", "Label7(18..20)", "Shape2(19..22)", "Label7(24..27)"}}},
                                           TwinCase{"Atomsbe", "9",
                                                    {{"Label7(28)", "Shape2(16..18)", "Shape2(26)", "Label7(21..23)", "Label7(31)"},
                                                     {"Label7(29)", "Shape2(13..15)", "Shape2(27)", "Label7(18..20)", "Label7(33)",
                                                      "Shape2(19..22)", "Shape2(28)", "Label7(24..27)", "Label7(32)"}}}),
                         [](const ::testing::TestParamInfo<TwinCase>& info) { return std::string(info.param.name); });

TEST_F(CourseTest, TwinsSwapBothWaysStartingAfreshOnPageSixtyFive)
{
    ql::Form& lithium = openPage(kLithiumPage);
    clickArrow(lithium);
    clickArrow(lithium);
    choose(lithium, 0); // already chosen: nothing happens
    ASSERT_TRUE(lithium.isVisible());

    choose(lithium, 1);
    // Choosing the other option unloads page 65 and shows the beryllium window, which starts at
    // step 0 with its first step's Label7(28) hidden.
    EXPECT_FALSE(lithium.isLoaded());
    Atomsbe& beryllium = atomsbeWindow();
    ASSERT_TRUE(beryllium.isVisible());
    EXPECT_EQ(CurrentPage, kLithiumPage);
    EXPECT_EQ(beryllium.PageStep, 0);
    EXPECT_EQ(beryllium.label(QStringLiteral("Label7"), 0).Caption(), QStringLiteral("Beryllium"));
    EXPECT_TRUE(beryllium.option(QStringLiteral("Option1"), 1).Value());
    EXPECT_FALSE(beryllium.control(QStringLiteral("Label7"), 28).Visible());

    // Beryllium is stepped before switching back, so lithium's state after the swap cannot have
    // been carried over from either window.
    clickArrow(beryllium);
    choose(beryllium, 1); // already chosen
    ASSERT_TRUE(beryllium.isVisible());
    choose(beryllium, 0);
    EXPECT_FALSE(beryllium.isLoaded());
    ASSERT_TRUE(lithium.isVisible());
    EXPECT_EQ(CurrentPage, kLithiumPage);
    auto& page = dynamic_cast<InfoPage&>(lithium);
    // Back on page 65 everything starts over: step 0, timer blinking again, arrow enabled, and
    // Image10 not yet the last step's picture.
    EXPECT_EQ(page.PageStep, 0);
    EXPECT_FALSE(lithium.control(QStringLiteral("Label7"), 28).Visible());
    EXPECT_TRUE(lithium.timer(QStringLiteral("Timer1")).Enabled());
    EXPECT_TRUE(lithium.label(QStringLiteral("Label3"), 4).Enabled());
    EXPECT_NE(lithium.image(QStringLiteral("Image10")).picture(), menuWindowImage11());
}
