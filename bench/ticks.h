// Timers in the benchmarks tick as the event loop ticks them: only while they run. A
// benchmark that measures a tick makes sure its timer runs, or stops with an error naming it.
#pragma once

#include "platform/widgets.h"

#include <benchmark/benchmark.h>

#include <string>

namespace quillon_bench {

// One tick of `t` if it runs, as the event loop would give it; false when it does not run.
inline bool tickIfRunning(ql::Timer& t)
{
    if (!t.isRunning())
        return false;
    t.fire();
    return true;
}

// True when `t` runs; otherwise the benchmark is marked failed, naming the timer.
inline bool stillRunning(benchmark::State& state, const ql::Timer& t)
{
    if (t.isRunning())
        return true;
    state.SkipWithError(("the timer " + t.key().toStdString() + " does not run: there is no tick to measure").c_str());
    return false;
}

} // namespace quillon_bench
