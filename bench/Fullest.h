#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "app/driver/Harness.h"
#include "engine/core/Files.h"
#include "engine/render/Display.h"
#include "engine/render/PageCache.h"
#include "engine/render/Texture.h"
#include "town/customers/CustomerController.h"

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The CPU time of this thread: unlike the clock on the wall, it stops while the machine serves others.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The fullest town at night, launched and playable.
inline void LaunchFullestTown(Harness& game, unsigned seed = 1) {
    game.Launch({.Seed = seed,
                 .Now = DateTime::Parse("06/01/2026 10:26:00"),
                 .Town = SharePath("source/tests/towns/full.json")});
    game.UntilPlayable();
}

/// A frame with the crowd kept at its limit, in milliseconds: the update, the layout and the batching, which is our
/// own work, without the graphics calls.
inline double CrowdedFrame(Harness& game) {
    const Clock::time_point start = Clock::now();
    CustomerController::Instance().SpawnCustomer(true);
    game.Frame();
    benchmark::DoNotOptimize(Display::Instance().Batch());
    return MillisecondsSince(start);
}

/// The time under which this share of the frames fall.
inline double Quantile(std::vector<double> times, double share) {
    const auto at = times.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(times.size() - 1));
    std::nth_element(times.begin(), at, times.end());
    return *at;
}

constexpr double MIB = 1 << 20;

/// What the heap holds now, mapped blocks included.
inline double HeapMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / MIB;
}

/// What a texture takes once uploaded: an atlas page with its smaller mip levels, anything else as it is.
inline double TextureMiB(const Texture& texture) {
    if (!texture.File.empty()) return static_cast<double>(PageCache::Bytes(texture)) / MIB;
    return static_cast<double>(texture.Size.x) * texture.Size.y * texture.Channels / MIB;
}
