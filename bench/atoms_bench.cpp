// The helium page (61) shows a 400 x 400 frame every 25 ms; the beryllium window stands
// outside the page table, so the page-open benchmark does not reach it.
// HeliumTick: one tick as the page runs it (the frame decoded from its file) and the paint of
// the window that follows. HeliumFrameDecode / HeliumFrameFromCache: the frame alone, decoded
// afresh or taken from the shared picture cache; "heldMB" is what the decoded frames take in
// memory after a whole loop each way. AtomsbeOpen: the beryllium window opened from page 65.
#include "frame/course.h"
#include "frame/intro0.h"
#include "frame/pagetable.h"
#include "frame/setup.h"
#include "pages/Atomsanimation.h"
#include "pages/Atomslithium.h"
#include "platform/form.h"
#include "platform/picture.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include "frame_loops.h"
#include "ticks.h"

#include <benchmark/benchmark.h>

using namespace quillon;

namespace {

constexpr int kHeliumPage = 61;
constexpr int kLithiumPage = 65;

} // namespace

static void HeliumTick(benchmark::State& state)
{
    menuWindow().Load();
    CurrentPage = kHeliumPage;
    ShowCurrentPage();
    ql::Form& page = PageForm(kHeliumPage);
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    ql::Timer& tick = page.timer(QStringLiteral("Timer1"));
    for (auto _ : state) {
        if (!quillon_bench::stillRunning(state, tick))
            break;
        tick.fire();
        page.window()->render(&canvas);
    }
    if (page.image(QStringLiteral("Image1")).picture().isEmpty())
        state.SkipWithError("no frame shown");
    state.counters["heldMB"] = quillon_bench::megabytes(page.image(QStringLiteral("Image1")).picture());
    page.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(HeliumTick)->Unit(benchmark::kMicrosecond);

static void HeliumFrameDecode(benchmark::State& state)
{
    quillon_bench::decodeEachFrame(state, &Atomsanimation::frameFile, Atomsanimation::kFrames);
}
BENCHMARK(HeliumFrameDecode)->Unit(benchmark::kMicrosecond);

static void HeliumFrameFromCache(benchmark::State& state)
{
    quillon_bench::takeFramesFromCache(state, &Atomsanimation::frameFile, Atomsanimation::kFrames);
}
BENCHMARK(HeliumFrameFromCache)->Unit(benchmark::kMicrosecond);

static void AtomsbeOpen(benchmark::State& state)
{
    menuWindow().Load();
    CurrentPage = kLithiumPage;
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        Atomsbe& be = atomsbeWindow();
        be.Show();
        be.window()->render(&canvas);
        be.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.PauseTiming(); // what the event loop delivers between two opens (see OpenPage)
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(AtomsbeOpen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
