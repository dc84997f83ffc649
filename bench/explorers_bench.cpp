// The periodic table builds 333 cell labels at load and shows them all on its first tick.
// PeriodicTableOpen: create and load the page (every cell made, placed, captioned and
// coloured), hidden as at load. PeriodicTableFirstTick: the tick that shows every cell, and
// the paint of the whole window that follows it.
#include "frame/course.h"
#include "frame/intro0.h"
#include "frame/pagetable.h"
#include "frame/setup.h"
#include "platform/form.h"
#include "ticks.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

using namespace quillon;

namespace {

constexpr int kPeriodicTable = 6;

ql::Form& openPeriodicTable()
{
    CurrentPage = kPeriodicTable;
    ShowCurrentPage();
    return PageForm(kPeriodicTable);
}

void closePage(ql::Form& page)
{
    page.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

static void PeriodicTableOpen(benchmark::State& state)
{
    menuWindow().Load();
    for (auto _ : state) {
        ql::Form& page = openPeriodicTable();
        state.PauseTiming();
        closePage(page);
        state.ResumeTiming();
    }
}
BENCHMARK(PeriodicTableOpen)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

static void PeriodicTableFirstTick(benchmark::State& state)
{
    menuWindow().Load();
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        ql::Form& page = openPeriodicTable();
        page.window()->render(&canvas);
        state.ResumeTiming();
        if (!quillon_bench::stillRunning(state, page.timer(QStringLiteral("Timer1"))))
            break;
        page.timer(QStringLiteral("Timer1")).fire();
        page.window()->render(&canvas);
        state.PauseTiming();
        closePage(page);
        state.ResumeTiming();
    }
}
BENCHMARK(PeriodicTableFirstTick)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
