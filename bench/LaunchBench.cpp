#include <SDL.h>

#include "Fullest.h"
#include "app/GameMgr.h"
#include "app/first_scene/LoadScene.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Atlases.h"
#include "platform/store/TemporaryFolder.h"

namespace {

/// Whether the loading screen has uploaded all of the town's art.
bool IsTownArtLoaded() {
    for (const char* atlas : LoadScene::TOWN_ATLASES) {
        for (const Texture* page : Atlases::Instance().PagesOf(atlas))
            if (page->Id == 0) return false;
    }
    return true;
}

/// The real game in a real window, for a player whose fullest town is stored: from making the game to its first
/// frame on the screen, and to a playable town. It needs a display, such as xvfb-run's.
void Launch(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TemporaryFolder folder;
    const SettingValues settings{.DataDir = folder.Path(), .Player = "player"};
    {
        Harness stored;
        stored.Launch({.Settings = settings, .Town = SharePath("source/tests/towns/full.json")});
        stored.UntilPlayable();
        stored.Close();
    }

    for ([[maybe_unused]] auto each : state) {
        const Clock::time_point start = Clock::now();
        std::optional<Game> game;
        try {
            game.emplace(settings);
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
            break;
        }
        double firstFrame = 0;
        double longestFrame = 0;
        for (Clock::time_point last = start; !GameMgr::Instance().IsInitFinish;) {
            const Clock::time_point now = Clock::now();
            SDL_PumpEvents();
            RunFrame(std::min(ToTicks(std::chrono::duration<double>(now - last).count()), TICKS_PER_SECOND / 3));
            Display::Instance().Present();
            if (firstFrame == 0) firstFrame = MillisecondsSince(start);
            longestFrame = std::max(longestFrame, MillisecondsSince(now));
            last = now;
        }
        state.SetIterationTime(MillisecondsSince(start) / 1000);
        state.counters["first_frame_ms"] = firstFrame;
        state.counters["longest_loading_frame_ms"] = longestFrame;
        state.counters["town_art_loaded"] = IsTownArtLoaded() ? 1 : 0;
        game->Close();
    }
}
BENCHMARK(Launch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

/// The same launch with no window, on the virtual clock: our own work alone, without the graphics driver's, and
/// without the fixed wait, whose frames cost only their updates.
void LaunchWithoutWindow(benchmark::State& state) {
    for ([[maybe_unused]] auto each : state) {
        Harness game;
        const Clock::time_point start = Clock::now();
        game.Launch({.Now = DateTime::Parse("06/01/2026 10:26:00"), .Town = SharePath("source/tests/towns/full.json")});
        state.counters["first_scene_ms"] = MillisecondsSince(start);
        game.UntilPlayable();
        state.SetIterationTime(MillisecondsSince(start) / 1000);
    }
}
BENCHMARK(LaunchWithoutWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
