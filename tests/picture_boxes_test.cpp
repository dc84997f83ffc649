// Every picture the course shows in an image control stays inside the box its window's content
// gives that control: a stretched picture is scaled to the box; any other is drawn at its own size
// from the box's top-left corner, and beyond the box it may show nothing but its plain ground.
#include "course_fixture.h"

#include "frame/intro0.h"
#include "pages/pagewindow.h"
#include "platform/content.h"
#include "platform/windowless.h"

#include <QJsonArray>

using namespace testing_quillon;

namespace {

// JPEG leaves a little noise on a plain ground.
constexpr int kGroundNoise = 24;

bool nearGround(QColor a, QColor ground)
{
    return std::abs(a.red() - ground.red()) <= kGroundNoise && std::abs(a.green() - ground.green()) <= kGroundNoise &&
           std::abs(a.blue() - ground.blue()) <= kGroundNoise;
}

// The box (pixels) the content gives an image control; run-time copies take element 0's.
QSize contentBox(const ql::Form& window, const ql::Control& image)
{
    const ql::ControlSpec* spec = image.spec();
    if (!spec)
        spec = ql::windowContent(window.className()).findName(image.name());
    if (!spec)
        return {};
    const QJsonArray box = spec->props.value(QStringLiteral("box")).toArray();
    return QSize(qRound(box.at(2).toDouble() / 15), qRound(box.at(3).toDouble() / 15));
}

// Where a picture drawn at its own size from the top-left of box shows something beyond it.
QString drawnBeyond(const QImage& picture, QSize box)
{
    const QColor ground = picture.pixelColor(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((x >= box.width() || y >= box.height()) && !nearGround(picture.pixelColor(x, y), ground))
                return QStringLiteral("drawn at %1, %2 outside its %3 x %4 box").arg(x).arg(y).arg(box.width()).arg(box.height());
    return {};
}

void checkPictures(ql::Form& window, const QString& where, QStringList* overflows)
{
    for (ql::Control* control : window.controls()) {
        if (control->kind() != ql::Kind::Image)
            continue;
        const auto& image = static_cast<const ql::Image&>(*control);
        // Hidden holders keep a picture for others to copy and never show it themselves.
        if (!image.Visible() || image.picture().isEmpty() || image.Stretch())
            continue;
        const QSize box = contentBox(window, image);
        if (!box.isValid())
            continue;
        const QString fault = drawnBeyond(image.picture().pixmap().toImage(), box);
        if (!fault.isEmpty())
            overflows->append(QStringLiteral("%1 %2 %3: %4").arg(where, image.key(), image.picture().path(), fault));
    }
}

// The arrow of a page that reveals in steps, while it still takes a click.
ql::Label* revealArrow(ql::Form& window)
{
    const auto* page = dynamic_cast<const quillon::PageWindow*>(&window);
    const QString bar = page ? QString::fromLatin1(page->nav().array) : QString();
    if (!page || page->nav().arrow < 0 || !window.hasControl(bar, page->nav().arrow))
        return nullptr;
    ql::Label& arrow = window.label(bar, page->nav().arrow);
    return arrow.Visible() && arrow.Enabled() ? &arrow : nullptr;
}

// Every window of the course as it opens and at each reveal step, and the model viewer through
// its whole cycle.
TEST_F(CourseTest, EveryPictureStaysInsideItsBox)
{
    QStringList overflows;
    ql::Form& menu = quillon::menuWindow();
    menu.Load();
    checkPictures(menu, QStringLiteral("menu"), &overflows);
    for (int p = 1; p <= quillon::lastPage(); ++p) {
        ql::Form& page = openPage(p);
        ASSERT_TRUE(page.isLoaded()) << "page " << p;
        const QString where = QStringLiteral("page %1").arg(p);
        checkPictures(page, where, &overflows);
        for (int step = 1; step <= 20; ++step) {
            ql::Label* arrow = revealArrow(page);
            if (!arrow)
                break;
            Pupil(page).click(*arrow);
            checkPictures(page, QStringLiteral("%1 step %2").arg(where).arg(step), &overflows);
        }
        if (page.className() == QLatin1String("moleculesmodels")) {
            for (int molecule = 0; molecule < 12; ++molecule) {
                Pupil(page).click(page.label(QStringLiteral("Label3"), 3));
                checkPictures(page, where, &overflows);
            }
        }
        page.Unload();
        settle();
    }
    EXPECT_EQ(overflows.join(QLatin1Char('\n')), QString());
}

} // namespace
