// Benchmark loops shared by the animations whose frames are files: a frame decoded afresh on
// each tick against every frame kept decoded in the picture cache.
#pragma once

#include "platform/picture.h"

#include <QPixmap>
#include <QString>
#include <benchmark/benchmark.h>

#include <functional>

namespace quillon_bench {

// Memory a decoded picture holds, in megabytes.
inline double megabytes(const ql::Picture& p)
{
    const QPixmap& px = p.pixmap();
    return double(px.width()) * px.height() * px.depth() / 8 / (1024.0 * 1024.0);
}

using FrameFile = std::function<QString(int)>;

// One frame decoded per iteration; only the frame shown is held.
inline void decodeEachFrame(benchmark::State& state, const FrameFile& frameFile, int frames)
{
    int frame = 0;
    double held = 0;
    for (auto _ : state) {
        const ql::Picture p = ql::DecodePicture(frameFile(frame));
        benchmark::DoNotOptimize(p.pixmap().cacheKey());
        held = megabytes(p); // the frame before is dropped as this one is shown
        frame = (frame + 1) % frames;
    }
    state.counters["heldMB"] = held;
}

// Every frame decoded once into the cache, then taken from it per iteration.
inline void takeFramesFromCache(benchmark::State& state, const FrameFile& frameFile, int frames)
{
    double held = 0;
    for (int f = 0; f < frames; ++f)
        held += megabytes(ql::LoadPicture(frameFile(f)));
    int frame = 0;
    for (auto _ : state) {
        const ql::Picture p = ql::LoadPicture(frameFile(frame));
        benchmark::DoNotOptimize(p.pixmap().cacheKey());
        frame = (frame + 1) % frames;
    }
    state.counters["heldMB"] = held;
}

} // namespace quillon_bench
