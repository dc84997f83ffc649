// The argon page's light bulb: dark until the first arrow click, then switched at every tick
// of Timer1, on and on after the last step; the phase outlives a reload of the page.
#include "course_fixture.h"

#include "pages/Moleculesnoble2.h"

using namespace quillon;
using namespace testing_quillon;

namespace {

constexpr int kArgonPage = 12;

QString bulb(ql::Form& page) { return page.image(QStringLiteral("Image1")).picture().path(); }
ql::Timer& timer1(ql::Form& page) { return page.timer(QStringLiteral("Timer1")); }
void clickArrow(ql::Form& page) { Pupil(page).click(page.label(QStringLiteral("Label3"), 4)); }

const QString kOff = QStringLiteral("Images\\lightbulboff.jpg");
const QString kOn = QStringLiteral("Images\\lightbulbon.jpg");

} // namespace

TEST_F(CourseTest, ArgonBulbBlinksFromTheFirstArrowClick)
{
    auto& page = dynamic_cast<Moleculesnoble2&>(openPage(kArgonPage));
    EXPECT_EQ(bulb(page), kOff);
    EXPECT_FALSE(timer1(page).Enabled());
    EXPECT_EQ(timer1(page).Interval(), 2000);

    clickArrow(page);
    EXPECT_TRUE(timer1(page).Enabled());
    EXPECT_EQ(bulb(page), kOff) << "the first switch waits for the first tick";

    // Each tick flips the phase and shows its picture.
    const struct { int16_t blinkOn; const QString& picture; } ticks[] = {{1, kOn}, {0, kOff}, {1, kOn}};
    for (const auto& t : ticks) {
        timer1(page).fire();
        EXPECT_EQ(page.BlinkOn, t.blinkOn);
        EXPECT_EQ(bulb(page), t.picture);
    }

    // The last step changes the bar to the blue one without the arrow; the bulb goes on.
    clickArrow(page);
    EXPECT_EQ(page.image(QStringLiteral("Image10")).picture().path(), QStringLiteral("Images\\bluebuttons0.jpg"));
    EXPECT_FALSE(page.label(QStringLiteral("Label3"), 4).Enabled());
    EXPECT_TRUE(timer1(page).Enabled());
    timer1(page).fire();
    EXPECT_EQ(bulb(page), kOff);
    timer1(page).fire();
    EXPECT_EQ(bulb(page), kOn);
    ASSERT_EQ(page.BlinkOn, 1);

    // Back from the next page: the bulb is dark and still, but the phase is where it was,
    // so the first tick after the next arrow click makes it dark again.
    Pupil(page).click(page.label(QStringLiteral("Label3"), 3)); // Next
    settle();
    ql::Form& next = PageForm(kArgonPage + 1);
    Pupil(next).click(next.label(QStringLiteral("Label3"), 2)); // Previous
    settle();
    ASSERT_TRUE(page.isLoaded());
    EXPECT_EQ(page.BlinkOn, 1);
    EXPECT_EQ(bulb(page), kOff);
    EXPECT_FALSE(timer1(page).Enabled());
    clickArrow(page);
    timer1(page).fire();
    EXPECT_EQ(page.BlinkOn, 0);
    EXPECT_EQ(bulb(page), kOff);
}
