#include <nlohmann/json.hpp>

#include <fstream>

#include "Fullest.h"
#include "engine/input/Input.h"

namespace {

constexpr int FINGER = 0;
constexpr const char* COLLECT_OFFLINE_REWARD = "OfflineRewardPopup/btn_getReward";

/// The fullest town by day, with tickets enough for every bundle the benchmark buys, and the shop's bundles open.
void OpenBundles(Harness& game, const TemporaryFolder& folder) {
    auto town = nlohmann::ordered_json::parse(ReadFile(SharePath("source/tests/towns/full.json")));
    town["Wealth"]["CashRewardTicket_A"] = 1'000'000;
    const std::filesystem::path file = folder.Path() / "town.json";
    std::ofstream(file) << town.dump();
    game.Launch({.Now = DateTime::Parse("06/01/2026 10:02:00"), .Town = file});
    game.UntilPlayable();
    game.Wait(1);
    if (Harness::IsVisible(COLLECT_OFFLINE_REWARD)) game.Tap(COLLECT_OFFLINE_REWARD);
    game.Wait(2);
    game.Tap("btn_shop");
    game.Wait(0.5);
    game.Tap("btn_wealthTab");
    game.Wait(0.5);
}

/// The frame in which a bundle of cash is bought with a ticket, in the fullest town: the ticket goes, the cash is
/// credited and set flying, and the frame ends with the one flush that stores both. Timed from the finger's release to
/// the end of that frame, with no drawing; beside it, the frame after, which stores nothing.
void FrameWithAClaim(benchmark::State& state) {
    TemporaryFolder folder;
    Harness game;
    OpenBundles(game, folder);
    std::vector<double> claims;
    std::vector<double> after;
    for (auto _ : state) {
        game.Tap("_cashItems/btn_purchase");
        game.Wait(0.3);
        const Vec2 yes = Harness::See("btn_yes").Area.Center();
        Input::Instance().Press(FINGER, yes);
        game.Frame();
        Input::Instance().Release(FINGER, yes);
        Clock::time_point start = Clock::now();
        game.Frame();
        claims.push_back(MillisecondsSince(start));
        state.SetIterationTime(claims.back() / 1e3);
        start = Clock::now();
        game.Frame();
        after.push_back(MillisecondsSince(start));
        game.Wait(1.5);
    }
    state.counters["p50_ms"] = Quantile(claims, 0.5);
    state.counters["p99_ms"] = Quantile(claims, 0.99);
    state.counters["max_ms"] = std::ranges::max(claims);
    state.counters["next_p50_ms"] = Quantile(after, 0.5);
    state.counters["next_p99_ms"] = Quantile(after, 0.99);
}

}  // namespace

BENCHMARK(FrameWithAClaim)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
