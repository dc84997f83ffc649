// A quick double click as a pupil makes one, on the course's own windows: each of its two
// clicks does what a single click does.
#include "drag_fixture.h"

#include "frame/pagetable.h"
#include "pages/infopage.h"

using namespace quillon;
using namespace testing_quillon;

TEST_F(CourseTest, ADoubleClickOnTheArrowRevealsTwoSteps)
{
    // The starter page reveals one answer line per click, three in all.
    auto& page = openPageAs<InfoPage>(2);
    Pupil(page).doubleClick(page.label(QStringLiteral("Label3"), page.nav().arrow));
    EXPECT_TRUE(shown(page, QStringLiteral("Label7"), 4));
    EXPECT_TRUE(shown(page, QStringLiteral("Label7"), 5));
    EXPECT_FALSE(shown(page, QStringLiteral("Label7"), 6));
}

// The second click lands on the page that took the first one's place, on its own button.
TEST_F(CourseTest, ADoubleClickOnNextOrPreviousMovesTwoPages)
{
    struct Case {
        int from;
        bool next;
        int to;
    };
    for (const Case c : {Case{1, true, 3}, Case{5, false, 3}, Case{12, true, 14}}) {
        auto& page = static_cast<PageWindow&>(openPage(c.from));
        const int16_t button = c.next ? page.nav().next : page.nav().previous;
        Pupil(page).doubleClick(page.label(QStringLiteral("Label3"), button));
        settle();
        EXPECT_EQ(CurrentPage, c.to) << "from page " << c.from;
        EXPECT_EQ(windowInFront(), createdPageForm(c.to)) << "from page " << c.from;
        for (int p : {c.from, (c.from + c.to) / 2})
            EXPECT_FALSE(createdPageForm(p) && createdPageForm(p)->isLoaded()) << "page " << p << " closed";
        resetWindows();
        settle();
    }
}

// Pressed and let go twice without a move, a card is dropped twice where it lies: on its
// home slot it stays there; in a box it stays in the box.
TEST_F(DragPageTest, ADoubleClickedCardStaysWhereItLies)
{
    for (int number : {7, 42, 63}) {
        auto& page = openDrag(number);
        Pupil pupil(page);
        const QPointF home = freePointOn(page, 1);
        pupil.doubleClick(float(home.x()), float(home.y()));
        EXPECT_EQ(page.AnswerCard(1).Left(), page.HomeSlot(1).Left()) << "page " << number;
        EXPECT_EQ(page.AnswerCard(1).Top(), page.HomeSlot(1).Top()) << "page " << number;

        const ql::Label& box = page.TargetBox(1);
        pupil.drag(float(home.x()), float(home.y()), box.Left() + box.Width() / 2, box.Top() + box.Height() / 2);
        ASSERT_EQ(page.AnswerCard(1).Left(), box.Left()) << "page " << number;
        pupil.doubleClick(page.AnswerCard(1));
        EXPECT_EQ(page.AnswerCard(1).Left(), box.Left()) << "page " << number;
        EXPECT_EQ(page.AnswerCard(1).Top(), box.Top()) << "page " << number;
        resetWindows();
        settle();
    }
}
