// quillon-real-paint: in the real window (xcb), a control revealed by a click repaints all it
// paints, the few pixels a line of text may overflow its box included.
//
// It opens pages whose revealed texts overflow their boxes, clicks their step arrow with real
// pointer input (xdotool, through the X server), and after each step compares what the X
// server shows (QScreen::grabWindow reads the server's framebuffer) with a full repaint of the
// same window (QWidget::grab), around every control the step revealed. A partial repaint that
// leaves out a part of a control shows as a difference that never goes away.
//
//   quillon-real-paint [PAGE...]      default: 24 25 26 37
//
// Needs the xcb platform and xdotool; the ctest entry runs it under a virtual X server of its
// own (real_paint.sh). Exit status 0 when every step matches, 1 otherwise, 2 when it cannot run.
#include "frame/pagetable.h"
#include "frame/setup.h"
#include "frame/course.h"
#include "pages/pagewindow.h"
#include "platform/dispatch.h"
#include "platform/form.h"
#include "platform/host.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>

using namespace quillon;

namespace {

// Generous: a busy two-core machine may take seconds to map a window or flush a repaint.
constexpr int kWaitMs = 20000;
// Around each revealed control, wider than any overflow a line of text is allowed.
constexpr int kMarginX = 16;
constexpr int kMarginY = 4;

int faults = 0;

void say(const QString& text)
{
    std::printf("real-paint: %s\n", qPrintable(text));
    std::fflush(stdout);
}

// Runs the event loop until `done` holds or the wait runs out.
bool waitFor(const std::function<bool()>& done, int ms = kWaitMs)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

bool xdotool(const QStringList& args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

// A real click at a point of the window, then the pointer goes off the window so that
// nothing it hovers changes and the server's picture holds no pointer.
bool clickAt(QWidget* window, QPoint point)
{
    const QPoint at = window->mapToGlobal(point);
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("mousemove"),
                    QStringLiteral("0"), QStringLiteral("0")});
}

QImage onScreen(QWidget* window)
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage fullRepaint(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The first pixel in `area` where the two pictures differ, or a null point.
std::optional<QPoint> firstDifference(const QImage& a, const QImage& b, const QRect& area)
{
    if (a.size() != b.size())
        return area.topLeft();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

// The visible controls of a window, by key.
std::set<QString> shownControls(ql::Form& form)
{
    std::set<QString> keys;
    for (ql::Control* c : form.controls())
        if (c->Visible() && c->kind() != ql::Kind::Timer)
            keys.insert(c->key());
    return keys;
}

// The area of a control in window pixels, with the margin around it, inside the window.
QRect areaAround(QWidget* window, ql::Control& c)
{
    const QRect box = c.pixelRect();
    const QPoint topLeft = c.host() ? c.host()->mapTo(window, box.topLeft()) : box.topLeft();
    return QRect(topLeft, box.size()).adjusted(-kMarginX, -kMarginY, kMarginX, kMarginY).intersected(window->rect());
}

// Whether the full repaint shows a label's text beyond the left or right edge of its box:
// what this program is here to catch needs such a label.
bool paintsBeyondItsBox(const QImage& full, QWidget* window, ql::Control& c, QRgb ground)
{
    if (c.kind() != ql::Kind::Label)
        return false;
    const QRect box(c.host()->mapTo(window, c.pixelRect().topLeft()), c.pixelRect().size());
    for (int x : {box.left() - 3, box.left() - 2, box.left() - 1, box.right() + 1, box.right() + 2, box.right() + 3})
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (full.rect().contains(x, y) && full.pixel(x, y) != ground)
                return true;
    return false;
}

void saveEvidence(int page, int step, const QImage& screen, const QImage& full)
{
    const QString stem = QStringLiteral("real-paint-page%1-step%2").arg(page).arg(step);
    screen.save(stem + QStringLiteral("-screen.png"));
    full.save(stem + QStringLiteral("-repaint.png"));
    say(QStringLiteral("pictures saved as %1-screen.png and %1-repaint.png").arg(stem));
}

// Opens a page as its menu row would, walks its steps with the arrow and checks each step.
// Returns the number of failed checks; counts the revealed labels that overflow their box.
int checkPage(int page, int& overflowing)
{
    PageForm(0).Show();
    CurrentPage = static_cast<int16_t>(page);
    ShowCurrentPage();
    ql::Form& form = PageForm(page);
    QWidget* window = form.window();
    if (!waitFor([&] { return window->windowHandle() && window->windowHandle()->isExposed(); })) {
        say(QStringLiteral("page %1: the window never showed").arg(page));
        return 1;
    }
    // The first paint of the whole window.
    if (!waitFor([&] { return !firstDifference(onScreen(window), fullRepaint(window), window->rect()); })) {
        say(QStringLiteral("page %1: the window on screen never matched its full repaint").arg(page));
        saveEvidence(page, 0, onScreen(window), fullRepaint(window));
        return 1;
    }
    auto* paged = dynamic_cast<PageWindow*>(&form);
    if (!paged) {
        say(QStringLiteral("page %1 is not a page with a step arrow").arg(page));
        return 1;
    }
    const QRgb ground = form.BackColor().rgb();
    int failed = 0;
    for (int step = 1;; ++step) {
        ql::Control& arrow = form.control(QLatin1String(paged->nav().array), paged->nav().arrow);
        if (!arrow.Visible() || !arrow.Enabled())
            break;
        const std::set<QString> before = shownControls(form);
        const QRect arrowBox = arrow.pixelRect();
        if (!clickAt(window, arrow.host()->mapTo(window, arrowBox.center()))) {
            say(QStringLiteral("page %1 step %2: xdotool failed").arg(page).arg(step));
            return failed + 1;
        }
        std::set<QString> revealed;
        const bool changed = waitFor([&] {
            revealed.clear();
            for (const QString& key : shownControls(form))
                if (!before.count(key))
                    revealed.insert(key);
            return !revealed.empty() || !arrow.Enabled();
        });
        if (!changed) {
            say(QStringLiteral("page %1 step %2: the click on the arrow revealed nothing").arg(page).arg(step));
            return failed + 1;
        }
        std::vector<std::pair<QString, QRect>> areas;
        for (ql::Control* c : form.controls())
            if (revealed.count(c->key()))
                areas.emplace_back(c->key(), areaAround(window, *c));
        QString where;
        const bool same = waitFor([&] {
            const QImage screen = onScreen(window);
            const QImage full = fullRepaint(window);
            for (const auto& [key, area] : areas)
                if (auto at = firstDifference(screen, full, area)) {
                    where = QStringLiteral("%1 at %2,%3: on screen #%4, repainted #%5")
                                .arg(key)
                                .arg(at->x())
                                .arg(at->y())
                                .arg(screen.pixel(*at) & 0xffffff, 6, 16, QLatin1Char('0'))
                                .arg(full.pixel(*at) & 0xffffff, 6, 16, QLatin1Char('0'));
                    return false;
                }
            return true;
        });
        QStringList names(revealed.begin(), revealed.end());
        if (!same) {
            say(QStringLiteral("page %1 step %2: FAILED, the window on screen differs from its full repaint around %3")
                    .arg(page)
                    .arg(step)
                    .arg(where));
            saveEvidence(page, step, onScreen(window), fullRepaint(window));
            ++failed;
            break;
        }
        const QImage full = fullRepaint(window);
        for (ql::Control* c : form.controls())
            if (revealed.count(c->key()) && paintsBeyondItsBox(full, window, *c, ground))
                ++overflowing;
        say(QStringLiteral("page %1 step %2: %3 repainted whole").arg(page).arg(step).arg(names.join(QLatin1Char(' '))));
    }
    form.Unload();
    return failed;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        say(QStringLiteral("needs the xcb platform (QT_QPA_PLATFORM=xcb), not %1").arg(QGuiApplication::platformName()));
        return 2;
    }
    ql::setFaultHook([](const QString& message) {
        say(QStringLiteral("fault in a handler: %1").arg(message));
        ++faults;
    });
    QList<int> pages;
    for (int i = 1; i < argc; ++i)
        pages << QString::fromLocal8Bit(argv[i]).toInt();
    if (pages.isEmpty())
        pages = {24, 25, 26, 37};

    int failed = 0, overflowing = 0;
    for (int page : pages)
        failed += checkPage(page, overflowing);
    resetWindows();

    if (overflowing == 0) {
        say(QStringLiteral("no revealed label paints beyond its box on these pages: the check proves nothing"));
        ++failed;
    } else {
        say(QStringLiteral("%1 revealed labels paint beyond their box").arg(overflowing));
    }
    if (failed || faults) {
        say(QStringLiteral("FAILED"));
        return 1;
    }
    say(QStringLiteral("every revealed control is whole on screen"));
    return 0;
}
