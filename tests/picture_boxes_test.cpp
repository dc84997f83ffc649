// Every picture the course shows in an image control stays inside the box its window's content
// gives that control: a stretched picture is scaled to the box; any other is drawn at its own size
// from the box's top-left corner, and beyond the box it may show nothing but its plain ground.
// An image whose box cannot be found is a fault of its own.
#include "course_fixture.h"

#include "frame/intro0.h"
#include "pages/pagewindow.h"
#include "platform/assets.h"
#include "platform/content.h"
#include "platform/picture.h"
#include "platform/windowless.h"

#include <QDir>
#include <QJsonArray>
#include <QPainter>
#include <QTemporaryDir>

using namespace testing_quillon;

namespace {

// JPEG leaves a little noise on a plain ground.
constexpr int kGroundNoise = 24;

bool nearGround(QColor a, QColor ground)
{
    return std::abs(a.red() - ground.red()) <= kGroundNoise && std::abs(a.green() - ground.green()) <= kGroundNoise &&
           std::abs(a.blue() - ground.blue()) <= kGroundNoise;
}

// The box (pixels) the content gives an image control, invalid when there is none; run-time
// copies take element 0's.
QSize contentBox(const ql::Form& window, const ql::Control& image)
{
    const ql::ControlSpec* spec = image.spec();
    if (!spec)
        spec = ql::windowContent(window.className()).findName(image.name());
    const QJsonArray box = spec ? spec->props.value(QStringLiteral("box")).toArray() : QJsonArray();
    if (box.size() != 4 || !box.at(2).isDouble() || !box.at(3).isDouble())
        return {};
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

// Looks at every picture the window shows unstretched, adds what is wrong to *faults, and
// returns how many it looked at.
int checkPictures(ql::Form& window, const QString& where, QStringList* faults)
{
    int examined = 0;
    for (ql::Control* control : window.controls()) {
        if (control->kind() != ql::Kind::Image)
            continue;
        const auto& image = static_cast<const ql::Image&>(*control);
        // Hidden holders keep a picture for others to copy and never show it themselves.
        if (!image.Visible() || image.picture().isEmpty() || image.Stretch())
            continue;
        ++examined;
        const QString what = QStringLiteral("%1 %2 %3: ").arg(where, image.key(), image.picture().path());
        const QSize box = contentBox(window, image);
        const QString fault = box.isValid() ? drawnBeyond(image.picture().pixmap().toImage(), box)
                                            : QStringLiteral("no box in its window's content");
        if (!fault.isEmpty())
            faults->append(what + fault);
    }
    return examined;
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

// A picture of a plain ground crossed by a bar from edge to edge.
void writeBarPicture(const QString& file, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(0, size.height() / 2 - 5, size.width(), 10, Qt::black);
    ASSERT_TRUE(picture.save(file));
}

// The check itself: a picture wider than its box (TestBench's Cover, 100 x 100 pixels) is
// caught, one that fits its box (Under, 200 x 100) is not.
TEST_F(CourseTest, APictureWiderThanItsBoxIsCaught)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Images")));
    writeBarPicture(folder.filePath(QStringLiteral("Images/wide.bmp")), QSize(160, 100));
    const QString root = ql::assetRoot();
    ql::setAssetRoot(folder.path());
    ql::Form bench(QStringLiteral("TestBench"));
    bench.Load();
    bench.image(QStringLiteral("Cover")).setPicture(ql::LoadPicture(QStringLiteral("Images\\wide.bmp")));
    bench.image(QStringLiteral("Under")).setPicture(ql::LoadPicture(QStringLiteral("Images\\wide.bmp")));
    QStringList faults;
    const int examined = checkPictures(bench, QStringLiteral("bench"), &faults);
    bench.Unload();
    ql::setAssetRoot(root);
    ql::forgetLoadedPictures();
    EXPECT_EQ(examined, 2);
    EXPECT_EQ(faults.join(QLatin1Char('\n')), QStringLiteral("bench Cover Images\\wide.bmp: drawn at 100, 45 outside its 100 x 100 box"));
}

// Every window of the course as it opens and at each reveal step, and the model viewer through
// its whole cycle.
TEST_F(CourseTest, EveryPictureStaysInsideItsBox)
{
    QStringList faults;
    int examined = 0;
    ql::Form& menu = quillon::menuWindow();
    menu.Load();
    examined += checkPictures(menu, QStringLiteral("menu"), &faults);
    for (int p = 1; p <= quillon::lastPage(); ++p) {
        ql::Form& page = openPage(p);
        ASSERT_TRUE(page.isLoaded()) << "page " << p;
        const QString where = QStringLiteral("page %1").arg(p);
        examined += checkPictures(page, where, &faults);
        for (int step = 1; step <= 20; ++step) {
            ql::Label* arrow = revealArrow(page);
            if (!arrow)
                break;
            Pupil(page).click(*arrow);
            examined += checkPictures(page, QStringLiteral("%1 step %2").arg(where).arg(step), &faults);
        }
        if (page.className() == QLatin1String("moleculesmodels")) {
            for (int molecule = 0; molecule < 12; ++molecule) {
                Pupil(page).click(page.label(QStringLiteral("Label3"), 3));
                examined += checkPictures(page, where, &faults);
            }
        }
        page.Unload();
        settle();
    }
    EXPECT_GT(examined, 0) << "no picture was looked at";
    EXPECT_EQ(faults.join(QLatin1Char('\n')), QString());
}

} // namespace
