// A page switch keeps the top-level window the page left and loads the next page into it.
// The page shown there must be exactly the page as a new window shows it: nothing of the
// page before (its controls, background, pointer, title, size) may show through.
#include "course_fixture.h"

#include "frame/course.h"
#include "frame/pagetable.h"
#include "platform/form.h"

#include <QImage>
#include <QWidget>

using namespace quillon;
using namespace testing_quillon;

namespace {

struct Reuse {
    int left;   // the page whose window is left behind
    int opened; // the page opened next
};

void PrintTo(const Reuse& r, std::ostream* os) { *os << "page " << r.opened << " after page " << r.left; }

// The Menu button of every page's bar, where the pupil clicks it (twips of the window).
void clickMenu(ql::Form& page) { Pupil(page).click(14520 + 645 / 2, 10440 + 495 / 2); }

struct Look {
    QImage pixels;
    QString title;
    Qt::CursorShape cursor;
    QSize size;
};

Look lookOf(ql::Form& page)
{
    QWidget* w = page.window();
    return {w->grab().toImage(), w->windowTitle(), w->cursor().shape(), w->size()};
}

class WindowReuse : public CourseTest, public ::testing::WithParamInterface<Reuse> {};

} // namespace

TEST_P(WindowReuse, APageInALeftWindowLooksAsInANewOne)
{
    const Reuse r = GetParam();
    ql::Form& fresh = openPage(r.opened);
    const Look expected = lookOf(fresh);
    clickMenu(fresh);
    settle();
    ql::forgetSpareWindows(); // the next window of page r.left is a new one

    ql::Form& before = openPage(r.left);
    const QWidget* leftWindow = before.window();
    clickMenu(before);
    settle();
    EXPECT_FALSE(before.isLoaded());

    ql::Form& page = openPage(r.opened);
    EXPECT_EQ(page.window(), leftWindow) << "the window left behind is used again";
    EXPECT_TRUE(page.isVisible());
    const Look got = lookOf(page);
    EXPECT_EQ(got.title, expected.title);
    EXPECT_EQ(got.cursor, expected.cursor);
    EXPECT_EQ(got.size, expected.size);
    EXPECT_TRUE(got.pixels == expected.pixels) << "the page does not look as in a new window";

    // The page before opens again as it opened first: its controls are new.
    clickMenu(page);
    settle();
    ql::Form& again = openPage(r.left);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.Caption(), before.Caption());
}

INSTANTIATE_TEST_SUITE_P(Pages, WindowReuse,
                         ::testing::Values(Reuse{9, 5},   // the pairs game's cards, then a lesson
                                           Reuse{8, 1},   // the dial, then the objectives
                                           Reuse{16, 5},  // the molecule builder, then a lesson
                                           Reuse{54, 6},  // a balancer, then the periodic table
                                           Reuse{78, 2},  // the atom builder, then the starter
                                           Reuse{5, 6})); // one lesson after another

TEST_F(CourseTest, NextAndPreviousAlternateBetweenTwoWindows)
{
    ql::Form& page1 = openPage(1);
    const QWidget* first = page1.window();
    Pupil(page1).click(page1.label(QStringLiteral("Label3"), 3)); // Next
    settle();
    ql::Form& page2 = PageForm(2);
    const QWidget* second = page2.window();
    EXPECT_NE(second, first) << "page 2 is shown before page 1 goes";
    Pupil(page2).click(page2.label(QStringLiteral("Label3"), 3)); // Next
    settle();
    EXPECT_EQ(PageForm(3).window(), first);
    Pupil(PageForm(3)).click(PageForm(3).label(QStringLiteral("Label3"), 2)); // Previous
    settle();
    EXPECT_EQ(CurrentPage, 2);
    EXPECT_EQ(PageForm(2).window(), second);
    EXPECT_FALSE(page1.isLoaded());
    EXPECT_FALSE(PageForm(3).isLoaded());
}
