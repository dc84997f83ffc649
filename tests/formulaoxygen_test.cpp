// The oxygen page: its second atom shows the picture of the first, copied at every load.
#include "course_fixture.h"

#include "pages/Formulaoxygen.h"

using namespace quillon;
using namespace testing_quillon;

namespace {

constexpr int kOxygenPage = 33;

const ql::Picture& atom(ql::Form& page, int16_t index) { return page.image(QStringLiteral("Image1"), index).picture(); }

} // namespace

TEST_F(CourseTest, OxygenPageCopiesTheAtomPictureAtEveryLoad)
{
    auto& page = dynamic_cast<Formulaoxygen&>(openPage(kOxygenPage));
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(page.isLoaded());
        EXPECT_EQ(atom(page, 0).path(), QStringLiteral("Images\\Oatom.jpg"));
        EXPECT_EQ(atom(page, 1), atom(page, 0));
        EXPECT_EQ(atom(page, 2).path(), QStringLiteral("Images\\O22.jpg"));
        EXPECT_EQ(page.image(QStringLiteral("Image10")).picture().path(), QStringLiteral("Images\\bluebuttons.jpg"));

        // Next, then Previous from the page after it: the page loads afresh.
        Pupil(page).click(page.label(QStringLiteral("Label3"), 3));
        settle();
        ASSERT_FALSE(page.isLoaded());
        ql::Form& next = PageForm(kOxygenPage + 1);
        Pupil(next).click(next.label(QStringLiteral("Label3"), 2));
        settle();
    }
}
