// The course as a pupil feels it, in the real window (xcb, under Xvfb or a desktop).
//
//   quillon-window-bench switch    clicks every menu row, a page's Menu, Next through every
//                                  page and Previous back, with XTest, and times each click
//                                  from the button release to the new window's first paint
//                                  reaching the screen (an X round trip after the flush)
//   quillon-window-bench startup   from main (or from QUILLON_LAUNCHED_NS, nanoseconds since
//                                  the epoch, set by the launching shell) to the title
//                                  window's first paint on the screen, with its stages
//   quillon-window-bench memory    PSS at the menu and after each of three walks with Next
//   quillon-window-bench idle      CPU time the title window's animation takes per second
//
// run by bench/window_bench.sh, which starts its own Xvfb.
#include "frame/course.h"
#include "frame/intro0.h"
#include "frame/pagetable.h"
#include "frame/titlefrm.h"
#include "platform/control.h"
#include "platform/dispatch.h"
#include "platform/fonts.h"
#include "platform/form.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace quillon;

namespace {

// Drives the course in a real xcb window and prints timings, memory and CPU figures for one mode
// chosen on the command line. Clicks are faked with XTest on a second X connection (the global
// xtest), while the global Recorder, filtering every event of the application, logs each paint,
// show, hide, release, expose and native-window creation with a wall-clock time. clickAndWait
// moves, presses and releases, then checks each time the event loop is about to block until the
// target form is loaded, visible, exposed and painted, and ends with an X round trip. summarise
// reduces the switches to medians and 90th percentiles, while the memory and idle modes read /proc
// and getrusage instead. main must install the recorder before any click, and must open XTest
// before the switch mode runs.
int64_t nowNs()
{
    // The system clock, not a steady one, so that times share the epoch of QUILLON_LAUNCHED_NS,
    // which the launching shell writes as nanoseconds since the epoch.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Nanoseconds to milliseconds, e.g. 2 500 000 ns gives 2.5.
double ms(int64_t ns) { return static_cast<double>(ns) / 1e6; }

// ---- XTest through the system's libraries, loaded at run time ----

struct XTest {
    // A connection of its own, apart from Qt's, opened by open(); the fake input travels on it.
    void* display = nullptr;
    // Filled by open() from dlsym with the Xlib and XTest signatures; each stays null if its
    // symbol is missing.
    void* (*openDisplay)(const char*) = nullptr;
    int (*flush)(void*) = nullptr;
    int (*sync)(void*, int) = nullptr;
    int (*motion)(void*, int, int, int, unsigned long) = nullptr;
    int (*button)(void*, unsigned, int, unsigned long) = nullptr;

    // False if either library, any of the five symbols or the display (taken from DISPLAY, as
    // XOpenDisplay(nullptr) does) cannot be had.
    bool open()
    {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW);
        void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst)
            return false;
        openDisplay = reinterpret_cast<decltype(openDisplay)>(dlsym(x11, "XOpenDisplay"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(x11, "XFlush"));
        sync = reinterpret_cast<decltype(sync)>(dlsym(x11, "XSync"));
        motion = reinterpret_cast<decltype(motion)>(dlsym(xtst, "XTestFakeMotionEvent"));
        button = reinterpret_cast<decltype(button)>(dlsym(xtst, "XTestFakeButtonEvent"));
        if (!openDisplay || !flush || !sync || !motion || !button)
            return false;
        display = openDisplay(nullptr);
        return display != nullptr;
    }
    void moveTo(QPoint p)
    {
        // Screen -1 is the pointer's current screen and delay 0 means at once; XSync waits until
        // the server has handled the motion.
        motion(display, -1, p.x(), p.y(), 0);
        sync(display, 0);
    }
    void press()
    {
        // Button 1 pressed (the third argument true); sync as in moveTo.
        button(display, 1, 1, 0);
        sync(display, 0);
    }
    // The release, sent and flushed; returns the time it left.
    int64_t release()
    {
        button(display, 1, 0, 0);
        sync(display, 0);
        // Taken after XSync returns, so the measured interval starts once the server has handled
        // the release.
        return nowNs();
    }
};

// Runs the event loop for `msecs`, as the program's own loop runs: posted deletions too.
void runFor(int msecs)
{
    QEventLoop loop;
    // The single shot bound to the loop ends it after msecs even when nothing else arrives.
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` is set (by a handler of aboutToBlock, which then wakes
// the dispatcher) or `msecs` have passed.
void waitUntil(const bool& done, int msecs)
{
    QEventLoop loop;
    QTimer guard; // wakes the loop now and then, so the flag and the time limit are seen
    QElapsedTimer t;
    t.start();
    // The flag and the limit are checked only every 20 ms here, so a timeout can overrun by up to
    // one guard period.
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
        if (done || t.elapsed() >= msecs)
            loop.quit();
    });
    guard.start(20);
    auto* d = QAbstractEventDispatcher::instance();
    // Quits at once when the aboutToBlock handler has set the flag and called wakeUp, without
    // waiting for the guard.
    auto c = QObject::connect(d, &QAbstractEventDispatcher::awake, &loop, [&] {
        if (done)
            loop.quit();
    });
    loop.exec();
    QObject::disconnect(c);
}

// A round trip to the X server on the program's own connection: every request sent before
// it (the flushed pixels among them) has been carried out when it returns.
void roundTrip()
{
    // A 1 x 1 grab needs a reply from the server, which is what makes the call a round trip; with
    // no screen nothing is waited for.
    if (QScreen* s = QGuiApplication::primaryScreen())
        (void)s->grabWindow(0, 0, 0, 1, 1);
}

// ---- the event log of one click ----

struct Logged {
    // nowNs() when the event passed the filter.
    int64_t t;
    QEvent::Type type;
    QObject* object;
    // Null for events of a QWindow, which are not widgets.
    QWidget* topLevel; // for widget events
    const char* className;
};

// Filters the events of the whole application before delivery and always returns false, so it only
// watches; with recording off it logs nothing.
class Recorder : public QObject {
public:
    bool recording = false;
    std::vector<Logged> log;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!recording)
            return false;
        switch (e->type()) {
        case QEvent::Paint:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::MouseButtonRelease: {
            // window() maps a child widget to its top-level, so a paint of any child counts for
            // the window it sits in.
            QWidget* w = o->isWidgetType() ? static_cast<QWidget*>(o)->window() : nullptr;
            log.push_back({nowNs(), e->type(), o, w, o->metaObject()->className()});
            break;
        }
        // Expose and PlatformSurface reach QWindow objects; the isWindowType check keeps only
        // those.
        case QEvent::Expose:
        case QEvent::PlatformSurface:
            if (o->isWindowType())
                log.push_back({nowNs(), e->type(), o, nullptr, o->metaObject()->className()});
            break;
        default: break;
        }
        return false;
    }
};

// Set by main before any click; clickAndWait and the startup mode use it unchecked.
Recorder* recorder = nullptr;

// One click's result; every time is in ms from the release sent, -1 when the event never showed,
// and all stay 0 when ok is false.
struct Switch {
    std::string what;
    int page = 0;
    double total = 0;      // release sent -> pixels on the screen
    double received = 0;   // release sent -> release reaches the window
    double created = 0;    // release sent -> native window created (new windows only)
    double exposed = 0;    // release sent -> first expose
    double painted = 0;    // release sent -> first paint begins
    double idle = 0;       // release sent -> painted and flushed, the program idle (before the round trip)
    int otherPaints = 0;   // paints of other windows during the switch
    bool changedAfter = false; // the window's pixels on the screen changed in the 100 ms after
    bool ok = false;
};

// Where the click should end: the window it brings up.
using Target = std::function<ql::Form*()>;

// Opened once by main for the switch mode.
XTest xtest;

// The centre is taken in the form's own units and then converted, e.g. left 100 and width 200 give
// 200 before toPixels, then mapped to screen coordinates.
QPoint globalCentre(ql::Form& form, int x, int y, int w, int h)
{
    const QPoint local(ql::toPixels(x + w / 2), ql::toPixels(y + h / 2));
    return form.window()->mapToGlobal(local);
}

Switch clickAndWait(const std::string& what, QPoint at, const Target& target)
{
    // The waits after the move and the press let hover and press handling settle outside the
    // measured span.
    xtest.moveTo(at);
    runFor(40);
    xtest.press();
    runFor(20);

    Switch s;
    s.what = what;
    // The log is cleared and recording starts just before the release, so it holds only what this
    // click caused.
    recorder->log.clear();
    recorder->recording = true;
    const int64_t t0 = xtest.release();
    bool done = false;
    int64_t tEnd = 0, tIdle = 0;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    // aboutToBlock comes when the program has nothing left to do, so the window is checked each
    // time it goes idle; target() may be null until the page exists.
    auto conn = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [&] {
        if (done)
            return;
        ql::Form* f = target();
        if (!f || !f->isLoaded() || !f->isVisible())
            return;
        QWidget* w = f->window();
        if (!w->windowHandle() || !w->windowHandle()->isExposed())
            return;
        // Painted, or exposed again with its pixels flushed from the backing store.
        const bool painted = std::any_of(recorder->log.begin(), recorder->log.end(), [&](const Logged& l) {
            return (l.type == QEvent::Paint && l.topLevel == w) ||
                   (l.type == QEvent::Expose && l.object == w->windowHandle());
        });
        if (!painted)
            return;
        // tIdle marks the program idle with the pixels flushed; tEnd follows the round trip that
        // proves the server has drawn them.
        tIdle = nowNs();
        roundTrip();
        tEnd = nowNs();
        done = true;
        // Lets waitUntil quit now rather than on the next 20 ms guard.
        d->wakeUp();
    });
    // After 3 s without the target painted, the switch comes back with ok false.
    waitUntil(done, 3000);
    QObject::disconnect(conn);
    recorder->recording = false;
    if (!done) {
        // Only with QUILLON_BENCH_DEBUG set is the state of the target and the logged events
        // printed.
        if (qEnvironmentVariableIsSet("QUILLON_BENCH_DEBUG")) {
            ql::Form* f = target();
            std::fprintf(stderr, "%s: target %p loaded %d visible %d exposed %d, %zu events\n", what.c_str(),
                         static_cast<void*>(f), f && f->isLoaded(), f && f->isVisible(),
                         f && f->isLoaded() && f->window()->windowHandle() && f->window()->windowHandle()->isExposed(),
                         recorder->log.size());
            for (const Logged& l : recorder->log)
                std::fprintf(stderr, "  %.2f %d %s\n", ms(l.t - t0), int(l.type), l.className);
        }
        return s;
    }
    // done was set only with the target loaded, visible and exposed, so f and its window handle
    // are there.
    ql::Form* f = target();
    QWidget* w = f->window();
    QWindow* h = w->windowHandle();
    s.ok = true;
    s.total = ms(tEnd - t0);
    s.idle = ms(tIdle - t0);
    // The time of the earliest logged event that matches, or -1 when none does.
    auto first = [&](auto pred) {
        for (const Logged& l : recorder->log)
            if (pred(l))
                return ms(l.t - t0);
        return -1.0;
    };
    s.received = first([](const Logged& l) { return l.type == QEvent::MouseButtonRelease; });
    // A native window is created only for a window new to the switch, so reused windows give -1,
    // which summarise leaves out.
    s.created = first([&](const Logged& l) { return l.type == QEvent::PlatformSurface && l.object == h; });
    s.exposed = first([&](const Logged& l) { return l.type == QEvent::Expose && l.object == h; });
    s.painted = first([&](const Logged& l) { return l.type == QEvent::Paint && l.topLevel == w; });
    // Only paints whose object is itself a top-level other than the target are counted, so each
    // window's children do not add to it.
    for (const Logged& l : recorder->log)
        if (l.type == QEvent::Paint && l.topLevel && l.topLevel != w && l.object == l.topLevel)
            ++s.otherPaints;
    // Was that first paint the final picture? (Animated pages change on their own.)
    const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
    QScreen* screen = QGuiApplication::primaryScreen();
    // The window's screen area is grabbed now and again 100 ms later; if the form was closed in
    // between, changedAfter stays false.
    const QImage atFirst = screen->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height()).toImage();
    runFor(100);
    if (f->isLoaded() && f->isVisible()) {
        const QImage later =
            screen->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height()).toImage();
        s.changedAfter = atFirst != later;
    }
    return s;
}

// Nearest rank on a sorted copy, index round(p*(n-1)): with 10 values p=0.9 gives 8.6, so index 8,
// the ninth smallest; empty input gives 0.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

// Failed switches are printed in verbose mode but left out of every statistic; created and exposed
// keep only found times, their count shown in brackets.
void summarise(const char* name, const std::vector<Switch>& all, bool verbose)
{
    std::vector<double> total, received, created, exposed, painted, idle;
    int failed = 0, others = 0, changed = 0;
    for (const Switch& s : all) {
        if (verbose)
            std::printf("  %-28s page %2d  total %6.2f  received %5.2f  created %6.2f  exposed %6.2f  painted %6.2f  flushed %6.2f  "
                        "other paints %d%s%s\n",
                        s.what.c_str(), s.page, s.total, s.received, s.created, s.exposed, s.painted, s.idle, s.otherPaints,
                        s.changedAfter ? "  changed after" : "", s.ok ? "" : "  NOT PAINTED");
        if (!s.ok) {
            ++failed;
            continue;
        }
        total.push_back(s.total);
        received.push_back(s.received);
        if (s.created >= 0)
            created.push_back(s.created);
        if (s.exposed >= 0)
            exposed.push_back(s.exposed);
        painted.push_back(s.painted);
        idle.push_back(s.idle);
        others += s.otherPaints;
        changed += s.changedAfter ? 1 : 0;
    }
    std::printf("%-22s n=%3zu  median %6.2f ms  p90 %6.2f ms  | medians from the release: received %.2f, "
                "window created %.2f (%zu), exposed %.2f (%zu), paint begins %.2f, flushed %.2f; other windows painted %d times; "
                "%d not painted; %d changed in the 100 ms after\n",
                name, total.size(), percentile(total, 0.5), percentile(total, 0.9), percentile(received, 0.5),
                percentile(created, 0.5), created.size(), percentile(exposed, 0.5), exposed.size(),
                percentile(painted, 0.5), percentile(idle, 0.5), others, failed, changed);
}

// The bar buttons share top 10440 and height 495; each is told apart by its left and width.
QPoint barButton(ql::Form& page, int left, int width) { return globalCentre(page, left, 10440, width, 495); }

// The title's OK is raised directly rather than clicked; then every menu row of each chapter is
// clicked, each followed by a click on its page's Menu.
int runSwitches(bool verbose)
{
    titleWindow().Show();
    runFor(300);
    // The title's OK, as its click runs (the title is not one of the switches measured).
    titleWindow().raiseEvent(QStringLiteral("Command1"), QStringLiteral("Click"), ql::kNoIndex, ql::MouseArgs{});
    if (!menuWindow().isVisible()) {
        std::fprintf(stderr, "the menu did not come up\n");
        return 1;
    }
    runFor(200);
    std::vector<Switch> rows, menus, nexts, previouses;
    for (int c = 0; c < kChapters; ++c) {
        ql::Form& menu = menuWindow();
        ql::Control& chapter = menu.control(QStringLiteral("Label2"), static_cast<int16_t>(c));
        // Hovering the chapter label first is what shows that chapter's rows in Label3 before they
        // are clicked.
        xtest.moveTo(globalCentre(menu, int(chapter.Left()), int(chapter.Top()), int(chapter.Width()),
                                  int(chapter.Height())));
        runFor(60);
        for (int r = 0; r < ChapterLength[static_cast<size_t>(c)]; ++r) {
            ql::Control& row = menu.control(QStringLiteral("Label3"), static_cast<int16_t>(r));
            // Pages are numbered from 1 across chapters, e.g. row 0 of chapter 1 is pagesBefore(1)
            // + 1.
            const int page = pagesBefore(c) + r + 1;
            Switch s = clickAndWait("menu row", globalCentre(menu, int(row.Left()), int(row.Top()), int(row.Width()),
                                                             int(row.Height())),
                                    [page] { return createdPageForm(page); });
            s.page = page;
            rows.push_back(s);
            runFor(80);
            ql::Form* shown = createdPageForm(page);
            // A page that did not open gets no Menu click, so menus can hold fewer entries than
            // rows.
            if (!shown || !shown->isLoaded()) {
                std::fprintf(stderr, "page %d did not open\n", page);
                continue;
            }
            Switch m = clickAndWait("Menu", barButton(*shown, 14520, 645),
                                    [] { return &static_cast<ql::Form&>(menuWindow()); });
            m.page = page;
            menus.push_back(m);
            runFor(80);
        }
    }
    // Next from the first page to the last, then Previous back to the first.
    ql::Form& menu = menuWindow();
    ql::Control& chapter = menu.control(QStringLiteral("Label2"), 0);
    xtest.moveTo(globalCentre(menu, int(chapter.Left()), int(chapter.Top()), int(chapter.Width()), int(chapter.Height())));
    runFor(60);
    ql::Control& row = menu.control(QStringLiteral("Label3"), 0);
    // This opening of page 1 only starts the walk; its result is not kept.
    clickAndWait("menu row", globalCentre(menu, int(row.Left()), int(row.Top()), int(row.Width()), int(row.Height())),
                 [] { return createdPageForm(1); });
    runFor(80);
    for (int page = 2; page <= lastPage(); ++page) {
        ql::Form* from = createdPageForm(page - 1);
        // A page that failed to load ends the walk, since its Next button cannot be clicked.
        if (!from || !from->isLoaded())
            break;
        Switch s = clickAndWait("Next", barButton(*from, 13680, 765), [page] { return createdPageForm(page); });
        s.page = page;
        nexts.push_back(s);
        runFor(80);
    }
    for (int page = lastPage() - 1; page >= 1; --page) {
        ql::Form* from = createdPageForm(page + 1);
        if (!from || !from->isLoaded())
            break;
        Switch s = clickAndWait("Previous", barButton(*from, 11520, 885), [page] { return createdPageForm(page); });
        s.page = page;
        previouses.push_back(s);
        runFor(80);
    }
    // Every switch that brings up a page; the Menu clicks stay apart, their target being the menu.
    std::vector<Switch> pages = rows;
    pages.insert(pages.end(), nexts.begin(), nexts.end());
    pages.insert(pages.end(), previouses.begin(), previouses.end());
    if (verbose) {
        summarise("menu row", rows, true);
        summarise("Menu", menus, true);
        summarise("Next", nexts, true);
        summarise("Previous", previouses, true);
    }
    std::printf("-- release to the new window's first paint on the screen --\n");
    summarise("menu row -> page", rows, false);
    summarise("Next -> page", nexts, false);
    summarise("Previous -> page", previouses, false);
    summarise("all page switches", pages, false);
    summarise("Menu -> menu", menus, false);
    return 0;
}

// The value of the Pss: line of smaps_rollup in kB, or -1 when the file or the line is missing,
// which then prints as a negative size.
long pssKb()
{
    QFile f(QStringLiteral("/proc/self/smaps_rollup"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toLong();
    return -1;
}

// As pssKb, from the VmRSS: line of /proc/self/status.
long rssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Each walk shows the next page before unloading the one before, as Next does, through calls
// rather than clicks; the 30 ms pauses let posted deletions run.
int runMemory()
{
    titleWindow().Show();
    runFor(300);
    titleWindow().raiseEvent(QStringLiteral("Command1"), QStringLiteral("Click"), ql::kNoIndex, ql::MouseArgs{});
    runFor(300);
    std::printf("at the menu:           PSS %6.1f MB  RSS %6.1f MB\n", pssKb() / 1024.0, rssKb() / 1024.0);
    for (int walk = 1; walk <= 3; ++walk) {
        CurrentPage = 1;
        PageForm(1).Show();
        runFor(30);
        for (int page = 2; page <= lastPage(); ++page) {
            ql::Form& from = PageForm(page - 1);
            CurrentPage = static_cast<int16_t>(page);
            PageForm(page).Show();
            from.Unload();
            runFor(30);
        }
        PageForm(lastPage()).Unload();
        runFor(200);
        std::printf("after walk %d of 1..%d: PSS %6.1f MB  RSS %6.1f MB\n", walk, lastPage(), pssKb() / 1024.0,
                    rssKb() / 1024.0);
    }
    return 0;
}

// User plus system time: seconds times 1000 plus microseconds over 1000.
double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// One second to settle, then five measured; e.g. 250 ms of CPU over 5000 ms elapsed prints 50 ms
// per second and 5 %.
int runIdle()
{
    titleWindow().Show();
    runFor(1000);
    const double before = cpuMs();
    QElapsedTimer t;
    t.start();
    runFor(5000);
    const double used = cpuMs() - before;
    std::printf("title animating: %.1f ms of CPU per second (%.1f %% of a core)\n", used * 1000.0 / double(t.elapsed()),
                used * 100.0 / double(t.elapsed()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Taken first, so the startup stages count from the top of main.
    const int64_t start = nowNs();
    const std::string mode = argc > 1 ? argv[1] : "switch";
    const bool verbose = argc > 2 && std::strcmp(argv[2], "-v") == 0;
    // The real X platform, so the windows reach a screen and XTest can click them.
    qputenv("QT_QPA_PLATFORM", "xcb");

    // Each stage's time is taken right after it ends; the title counts as on the screen once it is
    // exposed, painted and a round trip has returned.
    if (mode == "startup") {
        // The program's own start, stage by stage.
        QApplication app(argc, argv);
        const int64_t tApp = nowNs();
        // So that hiding or closing windows does not make the application quit during the
        // measurement.
        QApplication::setQuitOnLastWindowClosed(false);
        const QString fonts = ql::missingFontsMessage();
        const int64_t tFonts = nowNs();
        Recorder rec;
        recorder = &rec;
        app.installEventFilter(&rec);
        rec.recording = true;
        titleWindow().Load();
        const int64_t tLoad = nowNs();
        titleWindow().Show();
        const int64_t tShow = nowNs();
        bool done = false;
        int64_t tEnd = 0;
        QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [&] {
            QWidget* w = titleWindow().window();
            if (done || !w->windowHandle() || !w->windowHandle()->isExposed())
                return;
            if (!std::any_of(rec.log.begin(), rec.log.end(),
                             [&](const Logged& l) { return l.type == QEvent::Paint && l.topLevel == w; }))
                return;
            roundTrip();
            tEnd = nowNs();
            done = true;
            d->wakeUp();
        });
        waitUntil(done, 10000);
        const QByteArray launched = qgetenv("QUILLON_LAUNCHED_NS");
        // Without QUILLON_LAUNCHED_NS the launch is taken as main's start, and launch to main
        // prints 0.
        const int64_t t0 = launched.isEmpty() ? start : launched.toLongLong();
        std::printf("start to the title painted on the screen: %.1f ms (launch to main %.1f, QApplication %.1f, "
                    "font check %.1f, title load %.1f, show %.1f, expose and paint %.1f)\n",
                    ms(tEnd - t0), ms(start - t0), ms(tApp - start), ms(tFonts - tApp), ms(tLoad - tFonts),
                    ms(tShow - tLoad), ms(tEnd - tShow));
        // The windows are released while the QApplication still exists.
        resetWindows();
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Recorder rec;
    recorder = &rec;
    app.installEventFilter(&rec);
    int code = 0;
    if (mode == "switch") {
        // Only the switch mode needs XTest; the others run without it.
        if (!xtest.open()) {
            std::fprintf(stderr, "XTest is not available (libXtst.so.6)\n");
            return 1;
        }
        code = runSwitches(verbose);
    } else if (mode == "memory") {
        code = runMemory();
    } else if (mode == "idle") {
        code = runIdle();
    } else {
        // An unknown mode prints the usage and exits with 2.
        std::fprintf(stderr, "usage: %s switch [-v] | startup | memory | idle\n", argv[0]);
        code = 2;
    }
    resetWindows();
    return code;
}
