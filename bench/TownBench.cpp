#include <benchmark/benchmark.h>

#include "app/driver/Harness.h"
#include "engine/core/Files.h"
#include "engine/render/Display.h"
#include "foundation/time/TimeMgr.h"
#include "town/customers/CustomerController.h"

namespace {

/// A frame of the fullest town at night, with the crowd kept at its limit: the update, the layout and the batching.
void FullestTown(benchmark::State& state) {
    constexpr int WARM_UP_FRAMES = 60 * 60;
    Harness game;
    game.Launch({.Now = DateTime::Parse("06/01/2026 10:26:00"), .Town = SharePath("source/tests/towns/full.json")});
    game.UntilPlayable();

    CustomerController& visitors = CustomerController::Instance();
    const auto frame = [&] {
        visitors.SpawnCustomer(true);
        game.Frame();
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();

    for ([[maybe_unused]] auto each : state) {
        frame();
        benchmark::DoNotOptimize(Display::Instance().Batch());
    }
    const DrawList& list = Display::Instance().Batch();
    state.counters["draw_calls"] = static_cast<double>(list.Calls.size());
    state.counters["quads"] = static_cast<double>(list.Quads.size());
    state.counters["visitors"] = static_cast<double>(visitors.Customers().size());
}
BENCHMARK(FullestTown)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
