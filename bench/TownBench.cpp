#include <fmt/format.h>

#include "Fullest.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int WARM_UP_FRAMES = 60 * FRAMES_PER_SECOND;

void CountDrawing(benchmark::State& state) {
    const DrawList& list = Display::Instance().Batch();
    state.counters["draw_calls"] = static_cast<double>(list.Calls.size());
    state.counters["quads"] = static_cast<double>(list.Quads.size());
    state.counters["shaded_screens"] = ShadedScreens(list, Display::Instance().Size);
    state.counters["untrimmed_screens"] = ShadedScreens(list, Display::Instance().Size, false);
    state.counters["visitors"] = static_cast<double>(CustomerController::Instance().Customers().size());
}

/// The mean frame of the fullest town, once its crowd has come.
void FullestTown(benchmark::State& state) {
    Harness game;
    LaunchFullestTown(game);
    for (int i = 0; i < WARM_UP_FRAMES; ++i) CrowdedFrame(game);
    for ([[maybe_unused]] auto each : state) CrowdedFrame(game);
    CountDrawing(state);
}
BENCHMARK(FullestTown)->Unit(benchmark::kMillisecond)->Iterations(3000);

/// Ten game minutes of the fullest town, with the auto-save every five seconds: the middle, the one frame in a
/// thousand, and the longest, by the clock on the wall and by this thread's CPU time, which leaves out the waits for
/// the disk and for the machine's other work.
void FrameTimes(benchmark::State& state) {
    constexpr int FRAMES = 10 * 60 * FRAMES_PER_SECOND;
    Harness game;
    LaunchFullestTown(game);
    for (int i = 0; i < WARM_UP_FRAMES; ++i) CrowdedFrame(game);
    std::vector<double> wall;
    std::vector<double> cpu;
    for ([[maybe_unused]] auto each : state) {
        for (int i = 0; i < FRAMES; ++i) {
            const double start = ThreadMilliseconds();
            wall.push_back(CrowdedFrame(game));
            cpu.push_back(ThreadMilliseconds() - start);
        }
    }
    for (const auto& [name, times] : {std::pair{"", &wall}, std::pair{"cpu_", &cpu}}) {
        state.counters[fmt::format("{}p50_ms", name)] = Quantile(*times, 0.5);
        state.counters[fmt::format("{}p99.9_ms", name)] = Quantile(*times, 0.999);
        state.counters[fmt::format("{}max_ms", name)] = *std::ranges::max_element(*times);
        state.counters[fmt::format("{}over_4ms", name)] =
            static_cast<double>(std::ranges::count_if(*times, [](double t) { return t > 4; }));
    }
}
BENCHMARK(FrameTimes)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The fullest town with room for fewer in town, the queue at the gate being full: how a frame grows with the
/// crowd.
void Crowd(benchmark::State& state) {
    Harness game;
    LaunchFullestTown(game);
    DataMgr::Instance().InGame->MaxEnterCustomerCnt = static_cast<int>(state.range(0));
    CustomerController::Instance().UpdateMaxEnterCustomerCnt();
    for (int i = 0; i < WARM_UP_FRAMES; ++i) CrowdedFrame(game);
    for ([[maybe_unused]] auto each : state) CrowdedFrame(game);
    CountDrawing(state);
    state.SetComplexityN(static_cast<std::int64_t>(state.counters["visitors"]));
}
BENCHMARK(Crowd)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1500)
    ->Arg(0)
    ->Arg(20)
    ->Arg(40)
    ->Arg(60)
    ->Arg(84)
    ->Complexity(benchmark::oN);

}  // namespace
