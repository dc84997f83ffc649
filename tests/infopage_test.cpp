// Every information page walked from its load to its last step, as a pupil clicks the arrow.
#include "course_fixture.h"

#include "pages/infopage.h"
#include "platform/content.h"

#include <QHash>
#include <map>

using namespace quillon;
using namespace testing_quillon;

namespace {

using Visibility = std::map<QString, bool>;

Visibility visibilityOf(ql::Form& f)
{
    Visibility v;
    for (const ql::Control* c : f.controls())
        v[c->key()] = c->Visible();
    return v;
}

std::vector<int> infoPages()
{
    std::vector<int> pages;
    for (int p = 1; p <= kLastPage; ++p) {
        const PageEntry& e = pageEntry(p);
        try {
            const std::unique_ptr<ql::Form> probe = e.make(e.windowClass);
            if (dynamic_cast<InfoPage*>(probe.get()))
                pages.push_back(p);
        } catch (const std::exception&) {
            // Broken content is reported by the content test.
        }
    }
    return pages;
}

class InfoPageWalk : public CourseTest, public ::testing::WithParamInterface<int> {};

void clickArrow(ql::Form& page)
{
    Pupil(page).click(page.label(QStringLiteral("Label3"), 4));
}

} // namespace

TEST_P(InfoPageWalk, RevealsEachStepThenDropsTheArrow)
{
    const int pageNumber = GetParam();
    auto& page = static_cast<InfoPage&>(openPage(pageNumber));
    SCOPED_TRACE(page.className().toStdString());
    const bool hasArrow = page.hasControl(QStringLiteral("Label3"), 4) &&
                          page.label(QStringLiteral("Label3"), 4).Visible() &&
                          page.label(QStringLiteral("Label3"), 4).Enabled() && !page.hasButtonScript(4);
    const Visibility atStart = visibilityOf(page);
    if (!hasArrow) {
        EXPECT_EQ(page.stepCount(), 0) << "a page without a usable arrow reveals nothing";
        return;
    }
    ASSERT_GT(page.stepCount(), 0);

    Visibility expected = atStart;
    for (int step = 1; step <= page.stepCount(); ++step) {
        for (const StepAction& action : page.steps()[static_cast<size_t>(step - 1)])
            if (action.op == StepAction::Op::Show || action.op == StepAction::Op::Hide)
                expected[ql::controlKey(action.name, action.index)] = action.op == StepAction::Op::Show;
        clickArrow(page);
        EXPECT_EQ(page.currentStep(), step);
        EXPECT_EQ(visibilityOf(page), expected) << "after step " << step;
        const bool last = step == page.stepCount();
        // The twins of page 65 keep their arrow clickable after the last step.
        const bool keepsArrow = page.end() == InfoPage::End::BarOnly;
        EXPECT_EQ(page.label(QStringLiteral("Label3"), 4).Enabled(), !last || keepsArrow) << "after step " << step;
    }
    // The bar has lost its arrow; further clicks at its place change nothing.
    const ql::Picture bar = page.image(QStringLiteral("Image10")).picture();
    EXPECT_TRUE(bar == menuWindowImage11() || bar == ql::LoadPicture(QStringLiteral("Images\\bluebuttons0.jpg")));
    clickArrow(page);
    EXPECT_EQ(visibilityOf(page), expected);
    EXPECT_EQ(page.currentStep(), page.stepCount());

    // Leaving and coming back starts again from step 0.
    page.raiseEvent(QStringLiteral("Label3"), QStringLiteral("Click"), 3, {});
    settle();
    // Back with the next page's own Previous button (its index differs by kind of page).
    if (auto* next = dynamic_cast<PageWindow*>(createdPageForm(pageNumber + 1)); next && next->isLoaded())
        next->goPrevious();
    else
        openPage(pageNumber);
    settle();
    ASSERT_TRUE(page.isLoaded());
    EXPECT_EQ(visibilityOf(page), atStart);
    EXPECT_EQ(page.currentStep(), 0);
    EXPECT_TRUE(page.label(QStringLiteral("Label3"), 4).Enabled());
}

INSTANTIATE_TEST_SUITE_P(AllInformationPages, InfoPageWalk, ::testing::ValuesIn(infoPages()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return QStringLiteral("page%1_%2").arg(info.param).arg(QLatin1String(pageEntry(info.param).windowClass)).toStdString();
                         });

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

TEST_F(CourseTest, HiddenElementOneDoesNothing)
{
    ql::Form& page = openPage(1);
    const Visibility before = visibilityOf(page);
    Pupil(page).click(1440 + 100, 10200 + 100); // where the hidden "Show Questions" lies
    EXPECT_EQ(visibilityOf(page), before);
    EXPECT_EQ(CurrentPage, 1);
}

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
