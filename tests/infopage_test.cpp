// Every information page walked from its load to its last step, as a pupil clicks the arrow.
#include "course_fixture.h"

#include "pages/infopage.h"
#include "platform/color.h"
#include "platform/content.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QHash>
#include <map>

using namespace quillon;
using namespace testing_quillon;

namespace {

using Visibility = std::map<QString, bool>;

// Maps each control's key to its current visibility. A std::map is used so that two snapshots
// compare as a whole with EXPECT_EQ and print in key order on failure. The tests index it with
// ql::controlKey, so that function must produce the same text as Control::key().
Visibility visibilityOf(ql::Form& f)
{
    Visibility v;
    for (const ql::Control* c : f.controls())
        v[c->key()] = c->Visible();
    return v;
}

// Finds the information pages by building each page's window through makePageWindow and keeping
// those that are an InfoPage. A page whose construction throws is left out, so it does not stop
// the suite from being instantiated. The list is computed before any test of the suite runs.
std::vector<int> infoPages()
{
    std::vector<int> pages;
    for (int p = 1; p <= lastPage(); ++p) {
        const PageEntry& e = pageEntry(p);
        try {
            // The probe window exists only for the type check and is destroyed at the end of each
            // iteration.
            const std::unique_ptr<ql::Form> probe = makePageWindow(e);
            if (dynamic_cast<InfoPage*>(probe.get()))
                pages.push_back(p);
        } catch (const std::exception&) {
            // Broken content is reported by the content test.
        }
    }
    return pages;
}

// The parameter is a page number taken from infoPages().
class InfoPageWalk : public CourseTest, public ::testing::WithParamInterface<int> {};

// Clicks element `arrow` of the Label3 array as a pupil would. The default 4 is the usual arrow,
// and callers pass nav().arrow where a page differs.
void clickArrow(ql::Form& page, int16_t arrow = 4)
{
    Pupil(page).click(page.label(QStringLiteral("Label3"), arrow));
}

} // namespace

TEST_P(InfoPageWalk, RevealsEachStepThenDropsTheArrow)
{
    const int pageNumber = GetParam();
    // The static_cast relies on infoPages() having kept only pages whose window is an InfoPage.
    auto& page = static_cast<InfoPage&>(openPage(pageNumber));
    SCOPED_TRACE(page.className().toStdString());
    const int16_t arrow = page.nav().arrow; // element 4, or 1 on the shell-animation pages
    // The arrow counts as usable only if it exists, is visible and enabled, and has no button
    // script of its own. Any page that fails one of these must declare no steps.
    const bool hasArrow = page.hasControl(QStringLiteral("Label3"), arrow) &&
                          page.label(QStringLiteral("Label3"), arrow).Visible() &&
                          page.label(QStringLiteral("Label3"), arrow).Enabled() && !page.hasButtonScript(arrow);
    // This start snapshot is used twice: as the base that expected is built on, and as the state
    // the page must return to after being left and reopened.
    const Visibility atStart = visibilityOf(page);
    if (!hasArrow) {
        EXPECT_EQ(page.stepCount(), 0) << "a page without a usable arrow reveals nothing";
        return;
    }
    ASSERT_GT(page.stepCount(), 0);

    // expected is advanced by replaying each step's Show and Hide actions on the previous state.
    // Other ops are skipped, so the comparison assumes they leave visibility unchanged. For
    // example, a Show of Label7(2) sets expected["Label7(2)"] to true, and a later Hide of it sets
    // it back to false.
    Visibility expected = atStart;
    for (int step = 1; step <= page.stepCount(); ++step) {
        // steps() is zero-based while step counts from 1, hence step - 1.
        for (const StepAction& action : page.steps()[static_cast<size_t>(step - 1)])
            if (action.op == StepAction::Op::Show || action.op == StepAction::Op::Hide)
                expected[ql::controlKey(action.name, action.index)] = action.op == StepAction::Op::Show;
        clickArrow(page, arrow);
        // currentStep follows the number of clicks exactly: 1 after the first click, stepCount()
        // after the last.
        EXPECT_EQ(page.currentStep(), step);
        EXPECT_EQ(visibilityOf(page), expected) << "after step " << step;
        const bool last = step == page.stepCount();
        // The twins of page 65 keep their arrow clickable after the last step.
        const bool keepsArrow = page.end() == InfoPage::End::BarOnly;
        // With three steps and no BarOnly end, Enabled is expected to be true, true, false. A
        // BarOnly page expects true after every step.
        EXPECT_EQ(page.label(QStringLiteral("Label3"), arrow).Enabled(), !last || keepsArrow) << "after step " << step;
    }
    // The bar has lost its arrow; further clicks at its place change nothing.
    const ql::Picture bar = page.image(QStringLiteral("Image10")).picture();
    // After the last step the bar must show one of the two arrowless pictures; barHasArrow below
    // tests the same pair.
    EXPECT_TRUE(bar == menuWindowImage11() || bar == ql::LoadPicture(QStringLiteral("Images\\bluebuttons0.jpg")));
    // One more click past the end must change neither visibility nor the step count.
    clickArrow(page, arrow);
    EXPECT_EQ(visibilityOf(page), expected);
    EXPECT_EQ(page.currentStep(), page.stepCount());

    // Leaving and coming back starts again from step 0.
    Pupil(page).click(page.label(QStringLiteral("Label3"), page.nav().next));
    settle();
    // Back with the next page's own Previous button (its index differs by kind of page).
    if (auto* next = dynamic_cast<PageWindow*>(createdPageForm(pageNumber + 1)); next && next->isLoaded())
        Pupil(*next).click(next->label(QString::fromLatin1(next->nav().array), next->nav().previous));
    else
        openPage(pageNumber);
    settle();
    ASSERT_TRUE(page.isLoaded());
    // The same page object must be back to its load-time visibility, step 0 and an enabled arrow.
    EXPECT_EQ(visibilityOf(page), atStart);
    EXPECT_EQ(page.currentStep(), 0);
    EXPECT_TRUE(page.label(QStringLiteral("Label3"), arrow).Enabled());
}

INSTANTIATE_TEST_SUITE_P(AllInformationPages, InfoPageWalk, ::testing::ValuesIn(infoPages()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Each test is named "page<number>_<window class>" from the page
                             // entry, so a failure identifies the page.
                             return QStringLiteral("page%1_%2").arg(info.param).arg(QLatin1String(pageEntry(info.param).windowClass)).toStdString();
                         });

// On page 3, Image1, Image2 and Shape1 stay hidden after the first click and appear only after the
// second. Image1's picture is already set when the page opens, so the reveal changes only
// visibility.
TEST_F(CourseTest, ElementsAtomsShowsItsPicturesOnlyAtTheSecondStep)
{
    ql::Form& page = openPage(3);
    const QStringList step2 = {"Image1", "Image2", "Shape1"};
    for (const QString& name : step2)
        EXPECT_FALSE(shown(page, name)) << name.toStdString();
    clickArrow(page);
    for (const QString& name : step2)
        EXPECT_FALSE(shown(page, name)) << name.toStdString();
    clickArrow(page);
    for (const QString& name : step2)
        EXPECT_TRUE(shown(page, name)) << name.toStdString();
    EXPECT_TRUE(shown(page, QStringLiteral("Line1"), 1));
    EXPECT_FALSE(page.image(QStringLiteral("Image1")).picture().path().isEmpty()) << "loaded when the page opened";
}

// Page 4 reveals through the shared StepCounter. If the counter is moved to 7 between clicks, the
// next click must reveal nothing and must leave the arrow enabled.
TEST_F(CourseTest, ASharedCounterMovedOnRevealsNothingMore)
{
    ql::Form& page = openPage(4); // three steps on the shared counter
    clickArrow(page);
    const Visibility before = visibilityOf(page);
    StepCounter = 7; // another window used the shared counter meanwhile
    clickArrow(page);
    EXPECT_EQ(visibilityOf(page), before);
    EXPECT_TRUE(page.label(QStringLiteral("Label3"), 4).Enabled());
}

// Page 2 counts in its own PageStep. With StepCounter set to 40, one click still reveals Label7(4)
// alone, leaves Label7(5) hidden and leaves StepCounter untouched.
TEST_F(CourseTest, StarterKeepsItsOwnCounter)
{
    auto& page = static_cast<InfoPage&>(openPage(2));
    StepCounter = 40;
    clickArrow(page);
    EXPECT_EQ(page.PageStep, 1);
    EXPECT_TRUE(shown(page, QStringLiteral("Label7"), 4));
    EXPECT_FALSE(shown(page, QStringLiteral("Label7"), 5));
    EXPECT_EQ(StepCounter, 40);
}

// On page 1, Label3(1) starts hidden. Moving over its spot must not bring the hand cursor, and
// clicking there must neither change visibility nor leave page 1. Showing the label then brings
// H_POINT.cur at the same spot, which proves the spot lies on that button.
TEST_F(CourseTest, HiddenElementOneDoesNothing)
{
    ql::Form& page = openPage(1);
    const Visibility before = visibilityOf(page);
    Pupil pupil(page);
    const QPointF spot = Pupil::centreOf(page.label(QStringLiteral("Label3"), 1)); // the hidden "Show Questions"
    pupil.moveTo(float(spot.x()), float(spot.y()));
    EXPECT_TRUE(page.MouseIcon().isEmpty()) << "a hidden button takes no move: the arrow stays";
    pupil.click(float(spot.x()), float(spot.y()));
    EXPECT_EQ(visibilityOf(page), before);
    EXPECT_EQ(CurrentPage, 1);
    // The same spot with the button shown brings the hand: the spot is the button's.
    page.label(QStringLiteral("Label3"), 1).setVisible(true);
    pupil.moveTo(float(spot.x()), float(spot.y()));
    EXPECT_EQ(page.MouseIcon(), ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur")));
}

// "Name(i)" parses as a shown element with index i, a leading "-" marks the item as hidden, and a
// name without parentheses gets kNoIndex. An unclosed parenthesis is refused with a ContentError.
TEST(StepItems, Parse)
{
    const auto a = parseStepItem(QStringLiteral("Label7(12)"));
    EXPECT_EQ(a.name, QStringLiteral("Label7"));
    EXPECT_EQ(a.index, 12);
    EXPECT_TRUE(a.show);
    const auto b = parseStepItem(QStringLiteral("-Image1"));
    EXPECT_EQ(b.index, ql::kNoIndex);
    EXPECT_FALSE(b.show);
    EXPECT_THROW(parseStepItem(QStringLiteral("Label7(")), ql::ContentError);
}

// The lessons as written: what each arrow click uncovers, page by page. After every click exactly
// these controls have turned visible (or, written "-Name(i)", hidden again) and nothing else has
// changed; after the last, the bar has no arrow.
namespace {

// Holds the page number and, for each arrow click, the items that click should show or, when
// written with "-", hide.
struct LessonCase {
    int page;
    std::vector<QStringList> steps;
};

// "Line1(0..4)" or "Shape2" as the control keys it names; "-Line1(0..2)" among the hidden ones.
QStringList keysOf(const QStringList& items, bool shown = true)
{
    // Ranges are expanded through parseStepItems, so "Line1(0..4)" yields five keys. Only items
    // whose show flag equals `shown` are kept, so passing false returns the "-" items.
    QStringList keys;
    for (const QString& text : items)
        for (const InfoPage::Item& it : parseStepItems(text))
            if (it.show == shown)
                keys << ql::controlKey(it.name, it.index);
    return keys;
}

// True while Image10 shows neither of the two arrowless bar pictures.
bool barHasArrow(ql::Form& page)
{
    const ql::Picture bar = page.image(QStringLiteral("Image10")).picture();
    return bar != menuWindowImage11() && bar != ql::LoadPicture(QStringLiteral("Images\\bluebuttons0.jpg"));
}

// Order within a step does not matter, because the test sorts both the expected and the observed
// lists.
const std::vector<LessonCase> kLessons = {
    {48, {{"Shape1(1)", "Label7(2)", "Label7(3)", "Label7(4)"}, {"Shape1(2)", "Label7(5)", "Line1(0)"}, {"Shape1(3)", "Label7(6)", "Line1(1)"}}},
    {49, {{"Shape1(1)", "Label7(3)", "Label7(4)", "Label7(7)"}, {"Shape1(2)", "Label7(5)", "Label7(6)", "Label7(8)", "Label7(9)"}}},
    {52, {{"Shape1(1)", "Label7(2)"}}},
    {53, {{"Shape1(1)", "Label7(3)"}, {"Shape1(2)", "Label7(4)", "Label7(6..10)"}, {"Shape1(3)", "Label7(5)"}}},
    {57, {{"Shape1(1)", "Label7(2)"}}},
    {58, {{"Shape1(1)", "Label7(2)", "Shape2", "Label7(11)", "Line1(0..4)", "Label7(12)", "Label7(13)"},
          {"Shape1(2)", "Label7(3)"},
          {"Shape1(3)", "Label7(4)"},
          {"Shape1(4)", "Label7(5)", "Image1", "Label7(6..10)"}}},
    {59, {{"Shape1(1)", "Label7(2)"}, {"Shape1(2)", "Label7(3..6)"}}},
    {60, {{"Shape1(1)", "Label7(2)"}, {"Shape1(2)", "Label7(3)"}, {"Shape1(3)", "Label7(4)"}, {"Shape1(4)", "Label7(5)"}, {"Shape1(5)", "Label7(6)"}}},
    {62, {{"Label5(0..8)", "Line1(0..7)", "Label9(0..2)"}, {"Label7(5)"}}},
    {64, {{"Shape1(2)", "Label7(3)"}, {"Shape1(3)", "Label7(4..7)"}, {"Shape1(4)", "Label7(9..12)"}}},
    {65, {{"Label7(28)", "Shape2(16..18)", "Label7(21..23)"},
          {"Label7(29)", "Shape2(13..15)", "Label7(18..20)", "Shape2(19..22)", "Label7(24..27)"}}},
    // Electron Shells: each step's text and the arrow at its shell, whose previous arrow goes.
    {75, {{"Label7(1)", "Line1(0..2)"}, {"Label7(2)", "Line1(3..5)", "-Line1(0..2)"},
          {"Label7(3)", "Line1(6..8)", "-Line1(3..5)"}, {"Label7(4)", "Line1(9..11)", "-Line1(6..8)"}}},
    {76, {{"Label7(1)", "Line1(0..2)"}, {"Label7(2)", "Line1(3..5)", "-Line1(0..2)"},
          {"Label7(3)", "Line1(6..8)", "-Line1(3..5)"}, {"Label7(4)", "Line1(9..11)", "-Line1(6..8)"}}},
    {77, {{"Label7(1)", "Line1(0..2)", "Shape2(0..1)", "Label7(19)"},
          {"Label7(2)", "Line1(3..5)", "-Line1(0..2)", "Shape2(2..9)", "Label7(20)"},
          {"Label7(3)", "Line1(6..8)", "-Line1(3..5)", "Shape2(10..17)", "Label7(21)"},
          {"Label7(4)", "Line1(9..11)", "-Line1(6..8)", "Shape2(18)", "Label7(16)", "Label7(22..23)", "Label7(6)"}}},
    // Chemical Bonding.
    {80, {{"Shape1(1)", "Label7(2)"}}},
    {81, {{"Shape1(1)", "Label7(2)"}, {"Shape1(2)", "Label7(11)"}, {"Shape1(3)", "Label7(15)"},
          {"Image3(0..10)", "Label7(3..10)", "Label7(17)", "Label7(19..20)", "Line1(0..2)"}}},
    {82, {{"Shape1(1)", "Label7(2)"}, {"Image3(11..44)", "Label7(11..18)", "Label7(3)", "Label7(21..22)", "Line1(3..5)"}}},
    {83, {{"Shape1(1)", "Label7(3)"}, {"Shape1(2)", "Label7(4)"}}},
    {84, {{"Label7(0)"}, {"Label7(13)"}, {"-Shape2(31)", "Label7(4)", "Line1(0..5)", "Label7(6..7)"}}},
    {85, {{"Label7(0)"}, {"Label7(13)"}, {"Shape2(10)", "Label7(4)", "Line1(0..5)", "Label7(6..7)"}}},
    {86, {{"Label7(5)"}, {"Label7(13)"}, {"-Shape2(31)", "Shape2(25)", "Line1(12..13)", "Shape3"},
          {"-Line1(12..13)", "-Shape3", "Label7(2)", "Label7(4)", "Line1(0..11)", "Label7(6)", "Label7(9..10)"}}},
    {87, {{"Shape1(1)", "Label7(2)"}}},
    {90, {{"Shape1(1)", "Label7(2)"}, {"Shape1(2)", "Label7(3)"}, {"Shape1(3)", "Label7(4)", "Shape1(4..7)", "Shape2(0..1)", "Label7(5..10)"}}},
    {91, {{"Shape1(1)", "Label7(2)"}, {"Shape1(2)", "Label7(3)", "Image1(0)", "Label7(4..6)"}, {"Image1(1)", "Label7(7..9)"},
          {"Image1(2)", "Label7(10..12)"}, {"Image1(3)", "Label7(13..15)"}}},
    {92, {{"Shape1(1)", "Label7(2)"},
          {"Shape1(2)", "Label7(3)", "Shape1(3..9)", "Shape2(0..9)", "Label7(4)", "Label7(7)", "Label7(10)", "Label7(13..15)"},
          {"Shape1(10..20)", "Shape2(10..19)", "Label7(5)", "Label7(8)", "Label7(11)", "Label7(16..20)"},
          {"Shape1(21..29)", "Shape2(20..29)", "Label7(6)", "Label7(9)", "Label7(12)", "Label7(21..24)"}}},
};

// One test instance per entry of kLessons.
class LessonReveal : public CourseTest, public ::testing::WithParamInterface<LessonCase> {};

} // namespace

TEST_P(LessonReveal, EachClickUncoversItsStepAndNothingElse)
{
    const LessonCase& lesson = GetParam();
    // dynamic_cast to a reference throws std::bad_cast if a listed page is not an InfoPage.
    auto& page = dynamic_cast<InfoPage&>(openPage(lesson.page));
    // before is replaced by each click's snapshot, so every step is compared with the state just
    // before its own click, not with the page's start.
    Visibility before = visibilityOf(page);
    for (size_t s = 0; s < lesson.steps.size(); ++s) {
        // The bar must carry its arrow before every click, and must lose it after the last one
        // (checked after the loop).
        EXPECT_TRUE(barHasArrow(page)) << "the bar has its arrow before step " << s + 1;
        clickArrow(page, page.nav().arrow);
        const Visibility after = visibilityOf(page);
        QStringList shownNow, hiddenNow;
        // A key counts as changed if it is new or its visibility flipped. For page 75, step 2,
        // shownNow holds Label7(2) and Line1(3..5), and hiddenNow holds Line1(0..2).
        for (const auto& [key, visible] : after)
            if (before.count(key) == 0 || before.at(key) != visible)
                (visible ? shownNow : hiddenNow) << key;
        QStringList expectShown = keysOf(lesson.steps[s]), expectHidden = keysOf(lesson.steps[s], false);
        // Sorting makes the comparison independent of map order and of the order in which the
        // items are written.
        for (QStringList* l : {&shownNow, &hiddenNow, &expectShown, &expectHidden})
            l->sort();
        EXPECT_EQ(shownNow, expectShown) << "step " << s + 1;
        EXPECT_EQ(hiddenNow, expectHidden) << "step " << s + 1;
        before = after;
    }
    EXPECT_FALSE(barHasArrow(page));
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonReveal, ::testing::ValuesIn(kLessons),
                         [](const ::testing::TestParamInfo<LessonCase>& info) {
                             // Each test is named "page" plus the page number.
                             return QStringLiteral("page%1").arg(info.param.page).toStdString();
                         });

// Pages 47 and 50 have no Label3(4) arrow, show the arrowless bar from the start, and have every
// Label7 and Shape1 element visible as soon as they open.
TEST_F(CourseTest, ObjectivePagesShowEverythingAtOnceWithoutAnArrow)
{
    for (const int p : {47, 50}) {
        ql::Form& page = openPage(p);
        SCOPED_TRACE(p);
        EXPECT_FALSE(page.hasControl(QStringLiteral("Label3"), 4));
        EXPECT_EQ(page.image(QStringLiteral("Image10")).picture(), menuWindowImage11());
        for (const ql::Control* c : page.controls())
            if (c->name() == QLatin1String("Label7") || c->name() == QLatin1String("Shape1"))
                EXPECT_TRUE(c->Visible()) << c->key().toStdString();
        page.Unload();
    }
}

// The listed Label7 elements must have U+2192, the right arrow, as their whole caption.
TEST_F(CourseTest, EquationArrowsAreDrawnAsArrows)
{
    const struct { int page; int16_t index; } arrows[] = {{48, 4}, {49, 7}, {49, 8}};
    for (const auto& a : arrows) {
        ql::Form& page = openPage(a.page);
        EXPECT_EQ(page.label(QStringLiteral("Label7"), a.index).Caption(), QString(QChar(0x2192))) << a.page << " " << a.index;
    }
}

// Page scripts: what a content writer may say, and what is refused with the field at fault.
namespace {

// A small window, parsed once as a function-local static and shared by the PageScripts tests. It
// has Label7 elements 0 to 2, Shape1(0), Line1(0), an unindexed Image1 and Timer1. Scripts are
// checked against these controls, so Label7(1..5) runs past the array's end and Label9 does not
// exist.
const ql::WindowContent& scriptFixture()
{
    static const ql::WindowContent w = ql::parseWindowContent(QStringLiteral("Fixture.json"), R"js({
        "window": "Fixture",
        "controls": [
            {"kind": "label", "name": "Label7", "index": 0, "box": [0, 0, 100, 100]},
            {"kind": "label", "name": "Label7", "index": 1, "box": [0, 0, 100, 100]},
            {"kind": "label", "name": "Label7", "index": 2, "box": [0, 0, 100, 100]},
            {"kind": "shape", "name": "Shape1", "index": 0, "box": [0, 0, 100, 100]},
            {"kind": "line", "name": "Line1", "index": 0, "line": [0, 0, 100, 100]},
            {"kind": "image", "name": "Image1", "box": [0, 0, 100, 100]},
            {"kind": "timer", "name": "Timer1", "interval": 250}
        ]})js");
    return w;
}

// The text is wrapped in brackets and element 0 is taken, so a bare string or number can be passed
// in as a QJsonValue too.
QJsonValue json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

} // namespace

// Reading yields one action per control, in script order. The range Label7(0..2) becomes three
// Show actions, a "-" item becomes Hide, and each object becomes Set, Start or Stop according to
// its verb key.
TEST(PageScripts, ReadInOrderWithRangesExpanded)
{
    const PageScript s = readPageScript(
        scriptFixture(),
        json(R"js(["Label7(0..2)", "-Shape1(0)", {"set": "Line1(0)", "borderColor": "QB(12)"}, {"set": "Image1", "picture": "Images\\atomblock.jpg"}, {"start": "Timer1"}, {"stop": "Timer1"}])js"),
        QStringLiteral("steps[0]"));
    using Op = StepAction::Op;
    const std::vector<std::pair<Op, QString>> expected = {
        {Op::Show, "Label7(0)"}, {Op::Show, "Label7(1)"}, {Op::Show, "Label7(2)"}, {Op::Hide, "Shape1(0)"},
        {Op::Set, "Line1(0)"},   {Op::Set, "Image1"},     {Op::Start, "Timer1"},   {Op::Stop, "Timer1"}};
    ASSERT_EQ(s.size(), expected.size());
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].op, expected[i].first) << i;
        EXPECT_EQ(ql::controlKey(s[i].name, s[i].index), expected[i].second) << i;
    }
    // QB(12) on the Set of Line1(0) must read as RGB(255, 0, 0). A property the object does not
    // name, such as caption, stays empty.
    EXPECT_EQ(*s[4].borderColor, ql::RGB(255, 0, 0));
    EXPECT_FALSE(s[4].caption.has_value());
}

TEST(PageScripts, RefuseWhatTheyDoNotUnderstand)
{
    // Each case gives the field the error must mention. A wrong item or verb is named by its
    // position, "steps[0][i]". A bad property value is named by the property itself. A script that
    // is not a list is named by "steps[0]".
    const struct { const char* script; const char* field; } refused[] = {
        {R"js(["Label9(1)"])js", "steps[0][0]"},                                     // no such control
        {R"js(["Label7(0)", "Label7("])js", "steps[0][1]"},                          // not an item
        {R"js(["Label7(2..1)"])js", "steps[0][0]"},                                  // empty range
        {R"js(["Label7(1..5)"])js", "steps[0][0]"},                                  // past the array's end
        {R"js([{"set": "Label7(1)", "borderColor": "QB(9)"}])js", "steps[0][0]"},    // a label has no outline
        {R"js([{"set": "Shape1(0)", "caption": "x"}])js", "steps[0][0]"},            // a shape has no caption
        {R"js([{"set": "Label7(1)", "foreColor": "bleu"}])js", "foreColor"},         // not a colour
        {R"js([{"set": "Label7(1)", "colour": "QB(9)"}])js", "colour"},              // no such property
        {R"js([{"set": "Label7(1)", "enabled": "false"}])js", "enabled"},            // a string, not a boolean
        {R"js([{"start": "Label7(1)"}])js", "steps[0][0]"},                          // not a timer
        {R"js([{"start": "Timer1", "stop": "Timer1"}])js", "steps[0][0]"},           // one verb at a time
        {R"js([{"show": "Label7(1)"}])js", "steps[0][0]"},                           // no such verb
        {R"js([42])js", "steps[0][0]"},                                              // neither
        {R"js("Label7(1)")js", "steps[0]"},                                          // not a list
    };
    for (const auto& r : refused) {
        try {
            readPageScript(scriptFixture(), json(r.script), QStringLiteral("steps[0]"));
            ADD_FAILURE() << "accepted " << r.script;
        } catch (const ql::ContentError& e) {
            const std::string what = e.what();
            // Every refusal must also name the content file, which here is scriptFixture's
            // Fixture.json.
            EXPECT_NE(what.find("Fixture.json"), std::string::npos) << what;
            EXPECT_NE(what.find(r.field), std::string::npos) << r.script << " -> " << what;
        }
    }
}

// The page object's own values are of their type or refused: never read as the default.
TEST(PageSettings, AValueOfTheWrongTypeIsRefusedWithFileLineAndField)
{
    // Each window's page object holds a field of the wrong type. The message must begin with file,
    // line and field, which the rfind at position 0 checks as a prefix.
    const struct {
        const char* window;
        const char* refusal; // how the message starts
    } cases[] = {
        {"TestPageCounterNumber", "TestPageCounterNumber.json:4: page.counter: must be a string"},
        {"TestPageStepsObject", "TestPageStepsObject.json:5: page.steps: must be a list"},
        {"TestPageBlinkText", "TestPageBlinkText.json:5: page.blink: must be an object"},
    };
    for (const auto& c : cases) {
        try {
            // Construction alone reads the content, so a file that is accepted is reported as a
            // failure on the next line.
            InfoPage page{QString::fromLatin1(c.window)};
            ADD_FAILURE() << c.window << " was accepted";
        } catch (const ql::ContentError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.refusal, 0), 0u) << e.what();
        }
    }
}
