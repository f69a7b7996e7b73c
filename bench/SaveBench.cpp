#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "engine/core/Files.h"
#include "model/quests/AdditionalData.h"
#include "model/save/AuthData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "support/RulesRun.h"

namespace {

void StoreTheFullestTown(RulesRun& run) {
    const auto town = nlohmann::ordered_json::parse(ReadFile(SharePath("source/tests/towns/full.json")));
    for (const auto& record : town.items())
        PreferenceStore::Instance().SetString(record.key() + "Data", record.value().dump());
    PreferenceStore::Instance().Flush();
    run.Restart();
}

/// The flush that ends a step: all five records of the fullest town, written and stored in one transaction, with a
/// change in each of those that change in play. The same flush ends a frame in which something was claimed.
void LocalSaveOfTheFullestTown(benchmark::State& state) {
    RulesRun run;
    StoreTheFullestTown(run);

    DataMgr& data = RulesRun::Data();
    std::vector<double> flushes;
    for (auto _ : state) {
        data.Auth->TotalPlayTime += TimeSpan::FromSeconds(5);
        data.Wealth->Cash += 1;
        data.Additional->OnKillFlyingCash();
        ++data.InGame->PickUpTrashCnt;
        const auto start = std::chrono::steady_clock::now();
        data.LocalSave();
        data.EndStep();
        flushes.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(flushes);
    state.counters["p50_ms"] = flushes[flushes.size() / 2];
    state.counters["p99_ms"] = flushes[flushes.size() * 99 / 100];
    state.counters["bytes"] = static_cast<double>(data.GetUserData().size());
}

/// The auto-save's copy of the log into the store's file, after the five minutes of flushes that it follows, which
/// waits for the disk: the one save that does.
void CheckpointAfterFiveMinutes(benchmark::State& state) {
    RulesRun run;
    StoreTheFullestTown(run);
    DataMgr& data = RulesRun::Data();
    PreferenceStore& store = PreferenceStore::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        for (int save = 0; save < 60; ++save) {
            ++data.InGame->PickUpTrashCnt;
            data.LocalSave();
            data.EndStep();
        }
        state.ResumeTiming();
        store.Checkpoint();
    }
}

}  // namespace

BENCHMARK(CheckpointAfterFiveMinutes)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LocalSaveOfTheFullestTown)->Unit(benchmark::kMillisecond)->UseRealTime();
