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

/// How many times over the quads of a list cover the screen inside their clips: what the renderer shades. The lights,
/// drawn small, count as the one pass that lays them over the screen. Untrimmed, each picture's quad counts whole,
/// clear margins and all.
inline double ShadedScreens(const DrawList& list, Vec2 screen, bool trimmed = true) {
    double area = 0;
    for (const DrawList::Call& call : list.Calls) {
        if (call.IsLighting) {
            area += static_cast<double>(screen.x) * screen.y;
            continue;
        }
        for (std::size_t i = call.First; i < call.First + call.Count; ++i) {
            const Quad& quad = list.Quads[i];
            // A picture drawn in pieces is one quad whole.
            const auto same = [&](const Quad& other) {
                return other.Place.X == quad.Place.X && other.Place.Y == quad.Place.Y &&
                       other.Place.Origin == quad.Place.Origin && other.Uv == quad.Uv;
            };
            if (!trimmed && i > call.First && same(list.Quads[i - 1])) continue;
            const Rect part = trimmed ? quad.Part : Rect{Vec2{0}, Vec2{1}};
            std::vector<Vec2> shape{quad.Place * part.Min, quad.Place * Vec2{part.Max.x, part.Min.y},
                                    quad.Place * part.Max, quad.Place * Vec2{part.Min.x, part.Max.y}};
            // Cut to the call's clip, one side at a time.
            for (int side = 0; side < 4; ++side) {
                const int axis = side % 2;
                const float edge = side < 2 ? call.Clip.Min[axis] : call.Clip.Max[axis];
                const auto inside = [&](Vec2 p) { return side < 2 ? p[axis] >= edge : p[axis] <= edge; };
                std::vector<Vec2> cut;
                for (std::size_t j = 0; j < shape.size(); ++j) {
                    const Vec2 a = shape[j];
                    const Vec2 b = shape[(j + 1) % shape.size()];
                    if (inside(a)) cut.push_back(a);
                    if (inside(a) != inside(b)) cut.push_back(a + (b - a) * ((edge - a[axis]) / (b[axis] - a[axis])));
                }
                shape = std::move(cut);
            }
            double twice = 0;
            for (std::size_t j = 0; j < shape.size(); ++j) {
                const Vec2 a = shape[j];
                const Vec2 b = shape[(j + 1) % shape.size()];
                twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
            }
            area += std::abs(twice) / 2;
        }
    }
    return area / (static_cast<double>(screen.x) * screen.y);
}

/// What a texture takes once uploaded: an atlas page with its smaller mip levels, anything else as it is.
inline double TextureMiB(const Texture& texture) {
    if (!texture.File.empty()) return static_cast<double>(PageCache::Bytes(texture)) / MIB;
    return static_cast<double>(texture.Size.x) * texture.Size.y * texture.Channels / MIB;
}
