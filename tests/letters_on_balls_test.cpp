// Letters a page writes over the atoms of a picture sit at the middles of their balls: water on
// pages 22 and 32, the oxygen atoms and molecule on page 33.
#include "course_fixture.h"

#include "platform/color.h"

#include <QImage>
#include <QWidget>

using namespace testing_quillon;

namespace {

struct LetterOnBall {
    int page;
    int arrowClicks;   // reveal steps until the letters and pictures show
    int16_t letter;    // Label7(letter)
};

const LetterOnBall kLetters[] = {
    {22, 0, 8}, {22, 0, 9}, {22, 0, 10},
    {32, 0, 8}, {32, 0, 9}, {32, 0, 10},
    {33, 2, 10}, {33, 2, 11}, {33, 2, 13}, {33, 2, 14},
};

QImage shot(ql::Form& page) { return page.window()->grab().toImage(); }

// The middle of the pixels that differ between two shots.
QPointF middleOfChange(const QImage& with, const QImage& without)
{
    QRect changed;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return QRectF(changed).center();
}

bool isGround(const QImage& image, QPoint at, QColor ground)
{
    if (!image.rect().contains(at))
        return true;
    const QColor c = image.pixelColor(at);
    return std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) + std::abs(c.blue() - ground.blue()) < 60;
}

// How far the ball's pixels reach from `from` in one direction before the page's ground.
int reach(const QImage& image, QPoint from, QPoint step, QColor ground)
{
    int n = 0;
    while (!isGround(image, from + step * (n + 1), ground))
        ++n;
    return n;
}

// The middle of the ball at `inside`: from its top and bottom edges, and from the side where no
// stick leaves it.
QPointF ballMiddle(const QImage& image, QPointF inside, QColor ground)
{
    const QPoint at = inside.toPoint();
    const int up = reach(image, at, {0, -1}, ground), down = reach(image, at, {0, 1}, ground);
    const int left = reach(image, at, {-1, 0}, ground), right = reach(image, at, {1, 0}, ground);
    const double radius = (up + down + 1) / 2.0;
    const double x = left <= right ? at.x() - left + radius - 0.5 : at.x() + right - radius + 0.5;
    return {x, at.y() + (down - up) / 2.0};
}

} // namespace

TEST_F(CourseTest, LettersSitAtTheMiddlesOfTheirBalls)
{
    for (const LetterOnBall& c : kLetters) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", Label7(" << c.letter << ")");
        ql::Form& page = openPage(c.page);
        for (int i = 0; i < c.arrowClicks; ++i)
            Pupil(page).click(page.label(QStringLiteral("Label3"), 4));
        ql::Label& letter = page.label(QStringLiteral("Label7"), c.letter);
        ASSERT_TRUE(letter.Visible());
        const QImage with = shot(page);
        letter.setVisible(false);
        const QImage without = shot(page);
        const QPointF written = middleOfChange(with, without);
        const QPointF ball = ballMiddle(without, written, page.BackColor());
        EXPECT_NEAR(written.x(), ball.x(), 2.0) << "letter at " << written.x() << ", " << written.y();
        EXPECT_NEAR(written.y(), ball.y(), 2.0) << "ball at " << ball.x() << ", " << ball.y();
        page.Unload();
        settle();
    }
}

// Every symbol of the element dial (page 8) lies on its unlit button's pale face: no letter
// crosses the button's rim by more than the one pixel its smoothed edge takes.
TEST_F(CourseTest, DialSymbolsStayOnTheirButtons)
{
    ql::Form& page = openPage(8);
    const auto offTheFace = [](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.rect().contains(x + dx, y + dy) && image.pixelColor(x + dx, y + dy).lightness() >= 160)
                    return false;
        return true;
    };
    for (int16_t i = 0; i < 20; ++i) {
        ql::Label& symbol = page.label(QStringLiteral("Label3"), i);
        ASSERT_TRUE(symbol.Visible());
        const QImage with = shot(page);
        symbol.setVisible(false);
        const QImage without = shot(page);
        symbol.setVisible(true);
        int offFace = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                offFace += with.pixel(x, y) != without.pixel(x, y) && offTheFace(without, x, y);
        EXPECT_EQ(offFace, 0) << symbol.Caption().toStdString() << ": pixels of the symbol off its button's face";
    }
}
