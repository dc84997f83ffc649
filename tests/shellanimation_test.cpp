// The shell-animation pages (75 to 77 and 84 to 86): the electrons' places, the shell that
// blinks at each step, the electron that flashes, and the variant's own navigation bar.
#include "course_fixture.h"

#include "pages/electronlayout.h"
#include "pages/shellanimationpage.h"
#include "platform/color.h"
#include "platform/content.h"
#include "platform/picture.h"

#include <cmath>

using namespace quillon;
using namespace testing_quillon;

namespace {

// Compared with the colours the pages set on shells and electrons.
const QColor kYellow(255, 255, 0), kRed(255, 0, 0), kWhite(255, 255, 255), kBlack(0, 0, 0);

// The arrow of these pages is element 1 of the bar.
void clickArrow(ql::Form& page) { Pupil(page).click(page.label(QStringLiteral("Label3"), 1)); }
// The shell pages drive both the blink and the flash from this one timer.
ql::Timer& timer1(ql::Form& page) { return page.timer(QStringLiteral("Timer1")); }
// The marking test treats indices 1 to 4 of Shape1 as shells 1 to 4.
ql::Shape& shellOf(ql::Form& page, int16_t i) { return page.shape(QStringLiteral("Shape1"), i); }
// The layout tests below list the indices of Shape2 that belong to each shell.
ql::Shape& electron(ql::Form& page, int16_t i) { return page.shape(QStringLiteral("Shape2"), i); }

// Inclusive at both ends: range(2, 9) gives the eight indices 2 to 9, and first > last gives an
// empty list.
std::vector<int16_t> range(int first, int last)
{
    std::vector<int16_t> v;
    for (int i = first; i <= last; ++i)
        v.push_back(static_cast<int16_t>(i));
    return v;
}

// Dividing by 2.0 keeps half twips, so an odd width does not shift the centre.
QPointF centreOf(const ql::Control& c) { return {c.Left() + c.Width() / 2.0, c.Top() + c.Height() / 2.0}; }

} // namespace

// ---- the layout rule ----

TEST(ElectronLayout, PlacesTheElectronsWhoseBoxesAreGiven)
{
    // Each case gives an atom's centre, a shell, the electron count, and the expected top-left of
    // the first electron's 240-twip box. For shell 3 with 8 electrons at 7680,7200 (radius 2040),
    // the first centre is 7440,5160, so the box starts at 7320,5040.
    const struct { QPointF centre; int shell, count; double left, top; } cases[] = {
        {{3840, 7200}, 4, 1, 3720, 4440},   // potassium's outer electron, page 77
        {{7680, 7200}, 4, 1, 7560, 4440},   // the same on page 84
        {{3360, 7320}, 4, 1, 3240, 4560},   // and on page 86
        {{7680, 7200}, 3, 8, 7320, 5040},   // the free place of chlorine's third shell, page 85
        {{11160, 7320}, 3, 8, 10800, 5160}, // and on page 86
    };
    for (const auto& c : cases) {
        // Only the first centre is checked. `electronBox` centres a 240-by-240 box on it, 120 to
        // each side.
        const QRectF box = electronBox(shellElectronCentres(c.centre, c.shell, c.count).front());
        EXPECT_EQ(box, QRectF(c.left, c.top, 240, 240)) << c.centre.x() << "," << c.centre.y() << " shell " << c.shell;
    }
}

TEST(ElectronLayout, FirstShellTopAndBottomOthersInAxisPairs)
{
    const QPointF o(5000, 6000);
    // Shell 1's radius is 840, so its two electrons sit at 6000 - 840 and 6000 + 840 on the
    // vertical axis.
    EXPECT_EQ(shellElectronCentres(o, 1, 2), (std::vector<QPointF>{{5000, 5160}, {5000, 6840}}));
    // Indexed by shell number, with slot 0 unused. From shell 2 on, each radius is 600 beyond the
    // last.
    const double radius[] = {0, 840, 1440, 2040, 2640};
    for (int s = 2; s <= 4; ++s) {
        const double r = radius[s];
        // Eight centres starting at the top-left one and going clockwise; `EXPECT_EQ` on the
        // vectors checks the order too.
        const std::vector<QPointF> got = shellElectronCentres(o, s, 8);
        // A pair on each side, 240 either side of the axis, at the radius along it.
        const std::vector<QPointF> want = {{o.x() - 240, o.y() - r}, {o.x() + 240, o.y() - r}, {o.x() + r, o.y() - 240},
                                           {o.x() + r, o.y() + 240}, {o.x() + 240, o.y() + r}, {o.x() - 240, o.y() + r},
                                           {o.x() - r, o.y() + 240}, {o.x() - r, o.y() - 240}};
        EXPECT_EQ(got, want) << "shell " << s;
    }
    // Each pair (shell, count) must be refused: 8 electrons on shell 1, 2 on shell 2, 5 on shell
    // 3, and shells 5 and 0.
    for (const auto& [s, n] : {std::pair{1, 8}, {2, 2}, {3, 5}, {5, 1}, {0, 2}})
        EXPECT_THROW(shellElectronCentres(o, s, n), std::invalid_argument) << s << " " << n;
}

// Every electron of every page lies on the shell its index belongs to.
TEST_F(CourseTest, EachElectronSitsOnItsShell)
{
    // A circle and the Shape2 indices expected on it.
    struct Shell { QPointF centre; double radius; std::vector<int16_t> electrons; };
    // The first three shells are shared by every page layout: indices 0–1, 2–9 and 10–17, with
    // radii 840, 1440 and 2040 about one centre.
    const auto axisShells = [](QPointF c) {
        return std::vector<Shell>{{c, 840, range(0, 1)}, {c, 1440, range(2, 9)}, {c, 2040, range(10, 17)}};
    };
    // Each page adds its own fourth-shell indices around its own centre. Page 85 has none.
    const struct { int page; std::vector<Shell> shells; } pages[] = {
        {75, [&] { auto v = axisShells({3840, 6720}); v.push_back({{3840, 6720}, 2640, range(18, 35)}); return v; }()},
        {76, [&] { auto v = axisShells({3840, 6720}); v.push_back({{3840, 6720}, 2640, {18, 19, 20, 21, 31}}); return v; }()},
        {77, [&] { auto v = axisShells({3840, 7200}); v.push_back({{3840, 7200}, 2640, {18}}); return v; }()},
        {84, [&] { auto v = axisShells({7680, 7200}); v.push_back({{7680, 7200}, 2640, {31}}); return v; }()},
        {85, axisShells({7680, 7200})},
        {86, [&] {
             auto v = axisShells({3360, 7320});
             v.push_back({{3360, 7320}, 2640, {31}});
             // Page 86 has a second atom centred at 11160,7320, whose indices fill its three
             // shells in a different order.
             v.push_back({{11160, 7320}, 840, {35, 36}});
             v.push_back({{11160, 7320}, 1440, {26, 27, 28, 29, 30, 32, 33, 34}});
             v.push_back({{11160, 7320}, 2040, range(18, 25)});
             return v;
         }()},
    };
    for (const auto& p : pages) {
        // Each page is opened through the fixture and closed before the next, so only one page is
        // loaded at a time.
        ql::Form& page = openPage(p.page);
        for (const Shell& s : p.shells)
            for (int16_t i : s.electrons) {
                const QPointF d = centreOf(electron(page, i)) - s.centre;
                const double dist = std::hypot(d.x(), d.y());
                // The pairs lie up to 20 twips outside their circle, some listed places of the
                // fourth shell up to 24 off it; the next shell is 600 away.
                EXPECT_NEAR(dist, s.radius, 30) << "page " << p.page << " Shape2(" << i << ")";
                // 240 is the size that `electronBox` gives, so a placed electron must keep it.
                EXPECT_EQ(electron(page, i).Width(), 240);
            }
        // `settle` lets the unload finish before the next page opens.
        page.Unload();
        settle();
    }
}

// ---- shell marking, pages 75 to 77 ----

class ShellMarking : public CourseTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShellMarking, EachStepPointsAtItsShellWhichBlinksRedAndYellow)
{
    ql::Form& page = openPage(GetParam());
    // Before the first click, the blink is off and set to four ticks a second.
    EXPECT_FALSE(timer1(page).Enabled());
    EXPECT_EQ(timer1(page).Interval(), 250);
    for (int16_t k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        clickArrow(page);
        EXPECT_TRUE(page.label(QStringLiteral("Label7"), k).Visible());
        for (int16_t i = 0; i < 12; ++i)
            EXPECT_EQ(page.line(QStringLiteral("Line1"), i).Visible(), i / 3 == k - 1) << "Line1(" << i << ")";
        EXPECT_TRUE(timer1(page).Enabled());
        // The previous step's shell has ended its blink yellow; the window object is fresh,
        // so each step brings an even number of ticks and the first tick lights red.
        for (int16_t s = 1; s <= 4; ++s)
            EXPECT_EQ(shellOf(page, s).BorderColor(), kYellow) << "shell " << s;
        // The marked shell changes colour on each tick, while the other three stay yellow.
        for (const QColor& colour : {kRed, kYellow, kRed}) {
            timer1(page).fire();
            for (int16_t s = 1; s <= 4; ++s)
                EXPECT_EQ(shellOf(page, s).BorderColor(), s == k ? colour : kYellow) << "shell " << s;
        }
        // A fourth tick brings the shell back to yellow before the next click, which keeps the
        // tick count even.
        timer1(page).fire();
    }
    // The reveal has ended, shell 4 goes on blinking.
    EXPECT_FALSE(page.label(QStringLiteral("Label3"), 1).Enabled());
    EXPECT_EQ(page.image(QStringLiteral("Image10")).picture().path(), QStringLiteral("Images\\bluebuttons0.jpg"));
    // Ends the even run at yellow, so this tick turns shell 4 red again.
    timer1(page).fire();
    EXPECT_EQ(shellOf(page, 4).BorderColor(), kRed);
    // A click on the disabled arrow must neither reveal anything nor touch the timer.
    clickArrow(page);
    EXPECT_EQ(page.line(QStringLiteral("Line1"), 9).Visible(), true);
    EXPECT_EQ(shellOf(page, 4).BorderColor(), kRed) << "a click where the arrow was does nothing";
}

INSTANTIATE_TEST_SUITE_P(Pages, ShellMarking, ::testing::Values(75, 76, 77));

TEST_F(CourseTest, PotassiumAtomFillsItsShellsStepByStep)
{
    ql::Form& page = openPage(77);
    // Adds the bool of each of indices 0 to 18, which are potassium's 19 electrons.
    const auto shownElectrons = [&] {
        int n = 0;
        for (int16_t i = 0; i <= 18; ++i)
            n += electron(page, i).Visible();
        return n;
    };
    const auto cell = [&](int16_t i) -> ql::Label& { return page.label(QStringLiteral("Label7"), i); };
    // Step: the electrons shown, and the cells of the table's second row (index, text) that show.
    const struct { int electrons; std::vector<std::pair<int16_t, const char*>> cells; } steps[] = {
        {0, {{18, "electrons"}}},
        {2, {{19, "2"}}},
        {10, {{19, "2"}, {20, "8"}}},
        {18, {{19, "2"}, {20, "8"}, {21, "8"}}},
        {19, {{19, "2"}, {20, "8"}, {21, "8"}, {22, "1"}, {23, "19"}}},
    };
    // Step 0 is the page as loaded, and each later step follows one click: 2, 8, 8 and then 1 more
    // electron, a total of 19.
    for (size_t s = 0; s < std::size(steps); ++s) {
        SCOPED_TRACE(s);
        if (s > 0)
            clickArrow(page);
        EXPECT_EQ(shownElectrons(), steps[s].electrons);
        for (const auto& [index, text] : steps[s].cells) {
            EXPECT_TRUE(cell(index).Visible()) << index;
            EXPECT_EQ(cell(index).Caption(), QLatin1String(text));
        }
        // The "total" cell and the configuration line show only after the last of the five states.
        EXPECT_EQ(cell(16).Visible(), s == 4) << "\"total\"";
        EXPECT_EQ(cell(6).Visible(), s == 4) << "the configuration line";
    }
    EXPECT_EQ(cell(16).Caption(), QStringLiteral("total"));
    EXPECT_EQ(cell(16).ForeColor(), kWhite);
    EXPECT_EQ(cell(6).Caption(), QStringLiteral("The electron configuration of potassium is 2.8.8.1"));
}

// ---- the electron stories, pages 84 to 86 ----

// Which electron flashes after each step (-1: none), and the colours of a tick when one does.
TEST_F(CourseTest, ElectronStoriesFlashTheElectronOfTheStep)
{
    // One entry per state, counting the load as step 0. Page 84 has four states (load plus three
    // clicks), and page 86 has five.
    const struct { int page; std::vector<int> flashingAfterStep; } pages[] = {
        {84, {-1, 31, 31, -1}},
        {85, {-1, -1, -1, 10}},
        {86, {-1, -1, 31, 25, -1}},
    };
    for (const auto& p : pages) {
        ql::Form& page = openPage(p.page);
        for (size_t step = 0; step < p.flashingAfterStep.size(); ++step) {
            SCOPED_TRACE(testing::Message() << "page " << p.page << " step " << step);
            if (step > 0)
                clickArrow(page);
            const int e = p.flashingAfterStep[step];
            // The timer runs exactly when some electron flashes.
            EXPECT_EQ(timer1(page).Enabled(), e >= 0);
            if (e < 0)
                continue;
            EXPECT_TRUE(electron(page, static_cast<int16_t>(e)).Visible());
            // Fresh window object: the phase starts at 0, so the ticks go white, black, white...
            // Here each step brings an even number of ticks.
            for (const QColor& colour : {kWhite, kBlack, kWhite, kBlack}) {
                timer1(page).fire();
                EXPECT_EQ(electron(page, static_cast<int16_t>(e)).BackColor(), colour);
                EXPECT_EQ(electron(page, static_cast<int16_t>(e)).BorderColor(), colour);
            }
        }
        page.Unload();
        settle();
    }
}

TEST_F(CourseTest, PotassiumIonLosesItsOuterElectron)
{
    ql::Form& page = openPage(84);
    const auto text = [&](int16_t i) { return page.label(QStringLiteral("Label7"), i).Caption(); };
    EXPECT_EQ(text(3), QStringLiteral("potassium atom"));
    EXPECT_EQ(text(2), QStringLiteral("electrically neutral"));
    // Three clicks reach the last step, where the outer electron has gone.
    for (int i = 0; i < 3; ++i)
        clickArrow(page);
    EXPECT_FALSE(electron(page, 31).Visible());
    EXPECT_EQ(text(3), QStringLiteral("potassium ion"));
    EXPECT_EQ(text(2), QStringLiteral("electric charge of +1"));
    for (int16_t i = 0; i <= 5; ++i)
        EXPECT_TRUE(page.line(QStringLiteral("Line1"), i).Visible()) << "bracket line " << i;
    // Labels 4, 6 and 7 show the symbol and its charge.
    for (int16_t i : {4, 6, 7})
        EXPECT_TRUE(page.label(QStringLiteral("Label7"), i).Visible()) << i;
    EXPECT_EQ(text(6), QStringLiteral("K"));
    EXPECT_EQ(text(7), QStringLiteral("+"));
    EXPECT_FALSE(page.label(QStringLiteral("Label3"), 1).Enabled());
}

TEST_F(CourseTest, ChlorideIonGainsAnElectronThatGoesOnFlashing)
{
    ql::Form& page = openPage(85);
    EXPECT_FALSE(electron(page, 10).Visible());
    for (int i = 0; i < 3; ++i)
        clickArrow(page);
    // After the last step, the free place of the third shell is filled.
    EXPECT_TRUE(electron(page, 10).Visible());
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 3).Caption(), QStringLiteral("chloride ion"));
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 2).Caption(), QStringLiteral("electric charge of -1"));
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 6).Caption(), QStringLiteral("Cl"));
    EXPECT_TRUE(timer1(page).Enabled()) << "the new electron flashes until the page closes";
}

TEST_F(CourseTest, PotassiumChlorideMovesTheElectronAlongItsPath)
{
    // A reference `dynamic_cast` throws `std::bad_cast` if page 86 is not an `ElectronStoryPage`,
    // which fails the test.
    auto& page = dynamic_cast<ElectronStoryPage&>(openPage(86));
    // The two rectangles beneath the drawing take the page's colour at load.
    for (int16_t i : {0, 1}) {
        // Both rectangles must match the page colour in fill and border alike.
        EXPECT_EQ(page.shape(QStringLiteral("Shape4"), i).BackColor(), page.BackColor());
        EXPECT_EQ(page.shape(QStringLiteral("Shape4"), i).BorderColor(), page.BackColor());
    }
    EXPECT_EQ(page.BackColor(), QColor(128, 128, 255));
    // The path counts as shown only when the shape and both lines show together.
    const auto pathShown = [&] {
        return page.shape(QStringLiteral("Shape3")).Visible() && page.line(QStringLiteral("Line1"), 12).Visible() &&
               page.line(QStringLiteral("Line1"), 13).Visible();
    };
    // After step s: potassium's electron shown, chlorine's new one shown, the path shown, the marked electron.
    const struct { bool k31, cl25, path; int16_t marked; } steps[] = {
        {true, false, false, 25}, {true, false, false, 25}, {true, false, false, 31}, {false, true, true, 25}, {false, true, false, 25}};
    for (size_t s = 0; s < std::size(steps); ++s) {
        SCOPED_TRACE(s);
        if (s > 0)
            clickArrow(page);
        EXPECT_EQ(electron(page, 31).Visible(), steps[s].k31);
        EXPECT_EQ(electron(page, 25).Visible(), steps[s].cl25);
        EXPECT_EQ(pathShown(), steps[s].path);
        EXPECT_EQ(page.markedElectron(), steps[s].marked);
    }
    // The electron has arrived and stays white.
    EXPECT_EQ(electron(page, 25).BackColor(), kWhite);
    EXPECT_EQ(electron(page, 25).BorderColor(), kWhite);
    EXPECT_FALSE(page.line(QStringLiteral("Line1"), 12).Visible());
    EXPECT_FALSE(page.shape(QStringLiteral("Shape3")).Visible());
    for (int16_t i = 0; i <= 11; ++i)
        EXPECT_TRUE(page.line(QStringLiteral("Line1"), i).Visible()) << "bracket line " << i;
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 3).Caption(), QStringLiteral("potassium ion"));
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 8).Caption(), QStringLiteral("chloride ion"));
    for (int16_t i : {2, 4, 6, 9, 10})
        EXPECT_TRUE(page.label(QStringLiteral("Label7"), i).Visible()) << i;
}

// ---- the variant's bar ----

TEST_F(CourseTest, ShellPagesNavigateWithTheirOwnButtons)
{
    // Loaded once and compared by value with the page's `MouseIcon`.
    const ql::Picture hand = ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur"));
    for (int p : {75, 76, 77, 84, 85, 86}) {
        SCOPED_TRACE(p);
        ql::Form& page = openPage(p);
        EXPECT_EQ(page.image(QStringLiteral("Image10")).picture().path(), QStringLiteral("Images\\bluebuttons.jpg"));
        EXPECT_EQ(page.BackColor(), QColor(128, 128, 255));
        // Elements 2 and 3 do not exist here; a click reported for them does nothing.
        for (int16_t i : {2, 3}) {
            // The event is raised directly because these elements cannot be clicked, and the check
            // is that neither the page nor `CurrentPage` changes.
            page.raiseEvent(QStringLiteral("Label3"), QStringLiteral("Click"), i, {});
            settle();
            EXPECT_TRUE(page.isLoaded());
            EXPECT_EQ(CurrentPage, p);
        }
        Pupil pupil(page);
        // Hovering over Next sets the hand cursor, and moving off the bar clears it.
        pupil.hover(page.label(QStringLiteral("Label3"), 5));
        EXPECT_EQ(page.MouseIcon(), hand);
        pupil.moveTo(14000, 9000);
        EXPECT_TRUE(page.MouseIcon().isEmpty());
        // Previous is element 4, Next element 5.
        Pupil(page).click(page.label(QStringLiteral("Label3"), 4));
        settle();
        EXPECT_EQ(CurrentPage, p - 1);
        EXPECT_FALSE(page.isLoaded());
        EXPECT_TRUE(PageForm(p - 1).isLoaded());
        // The page moved to is closed, and page p is opened again, so Next is tried from a freshly
        // loaded page.
        PageForm(p - 1).Unload();
        ql::Form& again = openPage(p);
        Pupil(again).click(again.label(QStringLiteral("Label3"), 5));
        settle();
        EXPECT_EQ(CurrentPage, p + 1);
        EXPECT_TRUE(PageForm(p + 1).isLoaded());
        PageForm(p + 1).Unload();
        settle();
    }
}

// ---- electrons written by shell in a window's content ----

namespace {

// Wraps one or more control entries in a window named Fixture, so the test can parse only what it
// needs.
QByteArray windowWith(const char* entry)
{
    return QByteArray(R"js({"window": "Fixture", "controls": [)js") + entry + "]}";
}

} // namespace

TEST(ElectronContent, ExpandsIntoOneShapePerIndexInStackingOrder)
{
    const ql::WindowContent w = ql::parseWindowContent(
        QStringLiteral("Fixture.json"),
        windowWith(R"js({"kind": "label", "name": "Label7", "box": [0, 0, 10, 10]},
                      {"electrons": [7, 3], "shell": 1, "centre": [1000, 2000], "change": {"Shape2(3)": {"visible": false}}},
                      {"kind": "shape", "name": "Shape1", "box": [0, 0, 10, 10]})js"));
    // The label, two shapes from the `electrons` entry, and Shape1: one spec per index, in the
    // order listed.
    ASSERT_EQ(w.controls.size(), 4u);
    const ql::ControlSpec& top = w.controls[1];
    const ql::ControlSpec& bottom = w.controls[2];
    EXPECT_EQ(top.name, QStringLiteral("Shape2"));
    EXPECT_EQ(top.index, 7);
    // On shell 1 (radius 840) about 1000,2000, the first listed index takes the top place at
    // 1000,1160, giving the box 880,1040. The second takes the bottom place at 1000,2840, giving
    // 880,2720.
    EXPECT_EQ(top.props.value(QLatin1String("box")).toArray(), (QJsonArray{880, 1040, 240, 240}));
    EXPECT_EQ(bottom.index, 3);
    EXPECT_EQ(bottom.props.value(QLatin1String("box")).toArray(), (QJsonArray{880, 2720, 240, 240}));
    // `toBool(true)` defaults to true, so the check passes only if the `change` was applied as an
    // explicit false.
    EXPECT_FALSE(bottom.props.value(QLatin1String("visible")).toBool(true));
    EXPECT_EQ(top.kind, ql::Kind::Shape) << "the shellElectron style makes it a filled circle";
}

TEST(ElectronContent, RefusesWhatItCannotPlace)
{
    // Each entry is paired with a piece of text its error message must contain.
    const struct { const char* entry; const char* says; } refused[] = {
        {R"js({"electrons": [1, 2, 3], "shell": 2, "centre": [0, 0]})js", "3 electrons"},
        {R"js({"electrons": [1, 2], "shell": 5, "centre": [0, 0]})js", "shell 5"},
        {R"js({"electrons": [1], "shell": 2})js", "centre"},
        {R"js({"electrons": [1], "shell": 2, "centre": [0, 0], "colour": "QB(9)"})js", "colour"},
        {R"js({"electrons": [1], "shell": 2, "centre": [0, 0], "change": {"Shape2(4)": {"visible": false}}})js", "Shape2(4)"},
        {R"js({"electrons": ["a"], "shell": 2, "centre": [0, 0]})js", "indices"},
    };
    for (const auto& r : refused) {
        // The faulty entry is the window's second control, written on the file's fourth line.
        const QByteArray file = QByteArray("{\"window\": \"Fixture\",\n \"controls\": [\n"
                                           "  {\"kind\": \"label\", \"name\": \"Label7\", \"box\": [0, 0, 10, 10]},\n  ") +
                                r.entry + "\n]}";
        try {
            ql::parseWindowContent(QStringLiteral("Fixture.json"), file);
            // Reached only when the entry was accepted.
            ADD_FAILURE() << "accepted " << r.entry;
        } catch (const ql::ContentError& e) {
            const std::string what = e.what();
            // The message must name the file, the line and the path of the entry's `electrons`.
            EXPECT_NE(what.find("Fixture.json:4: controls[1].electrons: "), std::string::npos) << what;
            EXPECT_NE(what.find(r.says), std::string::npos) << r.entry << " -> " << what;
        }
    }
}

// The blink's phase belongs to the window object: opening the page again does not reset it.
TEST_F(CourseTest, ElectronBlinkPhaseOutlivesAReload)
{
    // The first click starts the flash, and one tick moves the phase from 0 to 1.
    ql::Form& page = openPage(84);
    clickArrow(page);
    timer1(page).fire(); // phase 1: white
    ASSERT_EQ(electron(page, 31).BackColor(), kWhite);
    Pupil(page).click(page.label(QStringLiteral("Label3"), 5)); // Next
    settle();
    ql::Form& next = PageForm(85);
    // Leaving by Next and returning by page 85's Previous reloads page 84 into the same form
    // object.
    Pupil(next).click(next.label(QStringLiteral("Label3"), 4)); // and back with its Previous
    settle();
    ASSERT_TRUE(page.isLoaded());
    // A fresh load leaves the flash off and the electron as the content gives it.
    EXPECT_FALSE(timer1(page).Enabled());
    EXPECT_EQ(electron(page, 31).BackColor(), kWhite) << "loaded afresh from content";
    clickArrow(page);
    timer1(page).fire();
    // The next tick continues from the kept phase of 1, so it turns black instead of white.
    EXPECT_EQ(electron(page, 31).BackColor(), kBlack) << "the phase went on from 1 to 0";
}
