#include <fmt/format.h>

#include <fstream>
#include <set>

#include "Fullest.h"
#include "app/GameMgr.h"
#include "app/first_scene/LoadScene.h"
#include "engine/render/Atlases.h"
#include "engine/render/PageCache.h"
#include "engine/text/Fonts.h"

namespace {

constexpr int FRAMES_PER_HOUR = 60 * 60 * 60;

double ResidentMiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / MIB;
}

/// The textures that the driver holds: the atlas pages that the renderer keeps, as it keeps them, and everything else
/// that has been drawn.
class Drawn {
public:
    void Add(const DrawList& list) {
        for (const DrawList::Call& call : list.Calls) {
            for (const Texture* texture : call.Textures)
                if (texture && texture->File.empty()) _others.insert(texture);
        }
        _pages.EndFrame(list);
    }
    /// As the loading screen does; then the town lets the loading screen's own page go.
    void AddTownArt() {
        for (const char* atlas : LoadScene::TOWN_ATLASES) {
            for (Texture* page : Atlases::Instance().PagesOf(atlas)) _pages.Hold(*page);
        }
        for (const Texture* page : Atlases::Instance().PagesOf("title")) _pages.Drop(*page);
    }
    /// Each screen in turn over the town, as after every one has been seen once.
    void AddEveryScreen(const DrawList& town) {
        for (const auto& index : ListFiles(BakedPath("art"), ".atlas")) {
            for (Texture* page : Atlases::Instance().PagesOf(index.stem().string())) _pages.Hold(*page);
            Add(town);
        }
    }
    double MiB() const {
        double sum = static_cast<double>(_pages.Held()) / MIB;
        for (const Texture* texture : _others) sum += TextureMiB(*texture);
        return sum;
    }

private:
    PageCache _pages;
    std::set<const Texture*> _others;
};

/// Every page of every atlas, which the driver would hold after each screen had been seen if none were let go.
double AllArtMiB() {
    double sum = TextureMiB(Fonts::Instance().Page());
    for (const auto& index : ListFiles(BakedPath("art"), ".atlas")) {
        for (const Texture* page : Atlases::Instance().PagesOf(index.stem().string())) sum += TextureMiB(*page);
    }
    return sum;
}

/// The heap and the textures of the fullest town after two game minutes with its crowd at the limit. Run it alone:
/// the heap is the process's.
void FullestTownMemory(benchmark::State& state) {
    constexpr int FRAMES = 2 * 60 * 60;
    for ([[maybe_unused]] auto each : state) {
        Harness game;
        Drawn drawn;
        game.Launch({.Now = DateTime::Parse("06/01/2026 10:26:00"), .Town = SharePath("source/tests/towns/full.json")});
        while (!GameMgr::Instance().IsInitFinish) {
            game.Frame();
            drawn.Add(Display::Instance().Batch());
        }
        drawn.AddTownArt();
        for (int i = 0; i < FRAMES; ++i) {
            CrowdedFrame(game);
            drawn.Add(Display::Instance().Batch());
        }
        state.counters["heap_MiB"] = HeapMiB();
        state.counters["textures_MiB"] = drawn.MiB();
        state.counters["total_MiB"] = HeapMiB() + drawn.MiB();
        state.counters["every_texture_MiB"] = AllArtMiB();
        drawn.AddEveryScreen(Display::Instance().Batch());
        state.counters["total_after_every_screen_MiB"] = HeapMiB() + drawn.MiB();
        state.counters["resident_MiB"] = ResidentMiB();
    }
}
BENCHMARK(FullestTownMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The heap of the fullest town, at the crowd limit, at the end of every game hour of the virtual clock.
void GameHours(benchmark::State& state) {
    for ([[maybe_unused]] auto each : state) {
        Harness game;
        LaunchFullestTown(game);
        state.counters["heap_0h_MiB"] = HeapMiB();
        for (int hour = 1; hour <= state.range(0); ++hour) {
            for (int i = 0; i < FRAMES_PER_HOUR; ++i) {
                CustomerController::Instance().SpawnCustomer(true);
                game.Frame();
            }
            state.counters[fmt::format("heap_{}h_MiB", hour)] = HeapMiB();
        }
        state.counters["resident_MiB"] = ResidentMiB();
        state.counters["visitors"] = static_cast<double>(CustomerController::Instance().Customers().size());
    }
}
BENCHMARK(GameHours)->Unit(benchmark::kSecond)->Iterations(1)->Arg(8);

}  // namespace
