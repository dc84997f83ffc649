// Time to open a page: create and load its window, then paint it once, offscreen.
// Each page is measured on its own; the window is unloaded between iterations, so every
// iteration is a full open (pictures stay decoded in the cache, as in a running course).
#include "course_bench.h"
#include "frame/course.h"
#include "frame/intro0.h"
#include "frame/pagetable.h"
#include "frame/setup.h"
#include "frame/titlefrm.h"
#include "platform/content.h"
#include "platform/contentreader.h"
#include "platform/dispatch.h"
#include "platform/form.h"
#include "ticks.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>

using namespace quillon;

static void OpenPage(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    menuWindow().Load();
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        CurrentPage = static_cast<int16_t>(page);
        ShowCurrentPage();
        ql::Form& form = PageForm(page);
        form.window()->render(&canvas);
        if (page != 0)
            form.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Between two opens the event loop delivers what else was posted. Left undelivered,
        // the queue keeps every removed entry and each window's deletion scans them all, so a
        // page would time slower the more pages were measured before it.
        state.PauseTiming();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    state.SetLabel(pageEntry(page).windowClass);
}

// What a page's first open adds: reading its window's content file (kept for later opens).
static void ReadPageContent(benchmark::State& state)
{
    const QString window = QString::fromStdString(pageEntry(static_cast<int>(state.range(0))).windowClass);
    const QByteArray text = ql::readContentFile(QStringLiteral(":/content/windows/%1.json").arg(window));
    for (auto _ : state)
        benchmark::DoNotOptimize(ql::parseWindowContent(window + QStringLiteral(".json"), text));
    state.SetLabel(window.toStdString());
}

// A plus then a minus press on an equation balancer, each redrawing the page: on page 54 every
// press also hides and shows the atom balls.
static void BalancerPlusMinus(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    menuWindow().Load();
    CurrentPage = static_cast<int16_t>(page);
    ShowCurrentPage();
    ql::Form& form = PageForm(page);
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int16_t button : {0, 1}) {
            form.raiseEvent(QStringLiteral("Command1"), QStringLiteral("Click"), button, ql::MouseArgs{});
            form.window()->render(&canvas);
        }
    }
    form.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.SetLabel(pageEntry(page).windowClass);
}
BENCHMARK(BalancerPlusMinus)->Arg(54)->Arg(55)->Unit(benchmark::kMicrosecond);

// The animations redraw one frame per tick: the title window every 25 ms.
static void TitleAnimationTick(benchmark::State& state)
{
    ql::Form& title = titleWindow();
    title.Show();
    QImage canvas(364, 438, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (!quillon_bench::stillRunning(state, title.timer(QStringLiteral("Timer1"))))
            break;
        title.timer(QStringLiteral("Timer1")).fire();
        title.window()->render(&canvas);
    }
    title.Unload();
}
BENCHMARK(TitleAnimationTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // A fault in a handler (a stopped timer fired among them) makes the whole run fail.
    int faults = 0;
    ql::setFaultHook([&faults](const QString& message) {
        ++faults;
        std::fprintf(stderr, "quillon-bench: fault: %s\n", qPrintable(message));
    });
    // The pages are counted from the course file, read once the application is there.
    benchmark::RegisterBenchmark("OpenPage", OpenPage)->DenseRange(1, lastPage())->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ReadPageContent", ReadPageContent)->DenseRange(1, lastPage())->Unit(benchmark::kMicrosecond);
    registerCourseBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    resetWindows();
    if (faults)
        std::fprintf(stderr, "quillon-bench: %d %s in handlers\n", faults, faults == 1 ? "fault" : "faults");
    return faults ? 1 : 0;
}
