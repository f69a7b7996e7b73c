#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "model/quests/AdditionalData.h"
#include "model/save/AuthData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "support/RulesRun.h"

namespace {

/// All five records of the fullest town, written and flushed, with a change in each of those that change in play.
void LocalSaveOfTheFullestTown(benchmark::State& state) {
    RulesRun run;
    const auto town = nlohmann::ordered_json::parse(ReadFile(SharePath("source/tests/towns/full.json")));
    for (const auto& record : town.items())
        PreferenceStore::Instance().SetString(record.key() + "Data", record.value().dump());
    PreferenceStore::Instance().Flush();
    run.Restart();

    DataMgr& data = RulesRun::Data();
    for (auto _ : state) {
        data.Auth->TotalPlayTime += TimeSpan::FromSeconds(5);
        data.Wealth->Cash += 1;
        data.Additional->OnKillFlyingCash();
        ++data.InGame->PickUpTrashCnt;
        data.LocalSave();
    }
    state.counters["bytes"] = static_cast<double>(data.GetUserData().size());
}

}  // namespace

BENCHMARK(LocalSaveOfTheFullestTown)->Unit(benchmark::kMillisecond)->UseRealTime();
