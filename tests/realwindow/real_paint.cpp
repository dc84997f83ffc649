// quillon-real-paint: in the real window (xcb), what a page changes is whole on screen.
//
// Two checks, each comparing what the X server shows (QScreen::grabWindow reads the server's
// framebuffer) with a full repaint of the same window (QWidget::grab):
//   - reveals: pages whose revealed texts overflow their boxes have their step arrow clicked
//     with real pointer input (xdotool, through the X server); around every control a step
//     revealed, the few pixels a line of text may overflow its box included, the screen must
//     be the repaint. A partial repaint that leaves out a part of a control shows as a
//     difference that never goes away.
//   - changes (changes.cpp): one page or more of every template driven through every kind of
//     change a pupil's action or a timer makes (a colour, a caption, a move, a picture, a
//     show, a hide), the whole window checked after each; and every setter of every control
//     kind called on a window of its own (setters.cpp).
//
//   quillon-real-paint [-v]              every check; -v says what each action changed
//   quillon-real-paint PAGE...           the reveals on these pages only (default 24 25 26 37)
//   quillon-real-paint [-v] changes      the changes and the setters only
//
// Needs the xcb platform and xdotool; the ctest entry runs it under a virtual X server of its
// own (real_paint.sh). Exit status 0 when every check matches, 1 otherwise, 2 when it cannot run.
#include "changes.h"
#include "setters.h"
#include "screen.h"

#include "frame/pagetable.h"
#include "pages/pagewindow.h"
#include "platform/dispatch.h"
#include "platform/form.h"
#include "platform/host.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>
#include <set>

using namespace quillon;
using namespace realpaint;

namespace {

// Around each revealed control, wider than any overflow a line of text is allowed.
constexpr int kMarginX = 16;
constexpr int kMarginY = 4;

int faults = 0;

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
// what this check is here to catch needs such a label.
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

// Walks a page's steps with the arrow and checks each step. Returns the number of failed
// checks; counts the revealed labels that overflow their box.
int checkReveals(int page, int& overflowing)
{
    QWidget* window = openPage(page);
    if (!window)
        return 1;
    ql::Form& form = PageForm(page);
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
                    where = key + QLatin1Char(' ') + describeDifference(screen, full, *at);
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
            saveEvidence(QStringLiteral("real-paint-page%1-step%2").arg(page).arg(step), window);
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

int checkAllReveals(const QList<int>& pages)
{
    int failed = 0, overflowing = 0;
    for (int page : pages)
        failed += checkReveals(page, overflowing);
    if (overflowing == 0) {
        say(QStringLiteral("no revealed label paints beyond its box on these pages: the check proves nothing"));
        ++failed;
    } else {
        say(QStringLiteral("%1 revealed labels paint beyond their box").arg(overflowing));
    }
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
    bool verbose = false, changesOnly = false;
    QList<int> pages;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("-v"))
            verbose = true;
        else if (arg == QLatin1String("changes"))
            changesOnly = true;
        else
            pages << arg.toInt();
    }
    int failed = 0;
    if (!changesOnly)
        failed += checkAllReveals(pages.isEmpty() ? QList<int>{24, 25, 26, 37} : pages);
    if (pages.isEmpty())
        failed += checkStateChanges(verbose) + checkSetters(verbose);
    resetWindows();

    if (failed || faults) {
        say(QStringLiteral("FAILED"));
        return 1;
    }
    say(QStringLiteral("every change is whole on screen"));
    return 0;
}
