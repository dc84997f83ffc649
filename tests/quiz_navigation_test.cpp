// Menu, Previous and Next of the quiz pages and the model viewer, each at its own page's
// index of the button array: Menu leaves the menu alone on screen, Previous and Next show
// the neighbouring page; the quiz page closes either way.
#include "course_fixture.h"

using namespace quillon;
using namespace testing_quillon;

TEST_F(CourseTest, QuizPagesNavigateByTheirOwnButtonIndices)
{
    const struct {
        int page;
        int16_t menu, previous, next;
    } pages[] = {{23, 1, 4, 5}, {27, 0, 3, 4}, {79, 0, 4, 5}, {88, 0, 4, 5}};
    for (const auto& p : pages) {
        const struct {
            int16_t index;
            int shows; // -1: the menu alone
        } clicks[] = {{p.menu, -1}, {p.previous, p.page - 1}, {p.next, p.page + 1}};
        for (const auto& c : clicks) {
            SCOPED_TRACE(testing::Message() << "page " << p.page << ", button " << c.index);
            ql::Form& page = openPage(p.page);
            Pupil(page).click(page.label(QStringLiteral("Label3"), c.index));
            settle();
            EXPECT_FALSE(page.isLoaded());
            EXPECT_EQ(CurrentPage, c.shows < 0 ? p.page : c.shows);
            if (c.shows >= 0)
                EXPECT_TRUE(PageForm(c.shows).isVisible());
        }
    }
}
