#include <GLES3/gl3.h>

#include <cstdlib>
#include <functional>

#include "Fullest.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int FRAMES_PER_SECOND = 60;
/// Long enough for the crowd to come in and the dusk to settle.
constexpr int SETTLING_FRAMES = 20 * FRAMES_PER_SECOND;
constexpr int MOST_FRAMES_FOR_PAGES = 600;
constexpr const char* TAKE_OFFLINE_REWARD = "OfflineRewardPopup/btn_getReward";

/// The time of the whole process, which includes the software renderer's threads.
double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// A player's machine with no graphics card, on the four threads that the figures are measured on, unless the
/// caller chose otherwise.
void HoldRendererThreads() {
    setenv("LP_NUM_THREADS", "4", 0);
}

double Area(const StillCache::Box& box) {
    return double(box.Max.x - box.Min.x) * double(box.Max.y - box.Min.y);
}

SettingValues AtSize(int width, int height) {
    return {.Player = "player", .Width = width, .Height = height};
}

/// Draws frames of what the game shows until every page it draws has arrived, then times frames: the update, the
/// batching and the drawing, to glFinish, by the wall and by the CPU time of the whole process. `touch` runs before
/// each timed frame, given its number.
void TimeFrames(benchmark::State& state, Harness& game, const std::function<void(int)>& touch = {}) {
    Display& display = Display::Instance();
    Renderer& renderer = display.GetRenderer();
    const glm::ivec2 size(display.Size);
    Texture target;
    for (int frames = 0; frames < 2 || (renderer.IsReceiving() && frames < MOST_FRAMES_FOR_PAGES); ++frames) {
        game.Frame();
        renderer.DrawOffscreen(display.Batch(), target, size);
        glFinish();
    }
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));  // NOLINT: GL hands out bytes

    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> drawing;
    // Of the frames drawn from the still cache, the screen pixels drawn live, those lit live and those of the cache
    // drawn again; and the pixels of the quads drawn live, of the world and of the screen's layers.
    double live = 0;
    double lit = 0;
    double stale = 0;
    double liveWorld = 0;
    double liveScreen = 0;
    int still = 0;
    int frame = 0;
    for ([[maybe_unused]] auto each : state) {
        if (touch) touch(frame++);
        const Clock::time_point start = Clock::now();
        const double cpuStart = ProcessMilliseconds();
        game.Frame();
        const DrawList& list = display.Batch();
        const Clock::time_point drawStart = Clock::now();
        renderer.DrawOffscreen(list, target, size);
        glFinish();
        drawing.push_back(MillisecondsSince(drawStart));
        if (const StillCache::Plan* plan = renderer.StillPlan()) {
            ++still;
            for (const StillCache::TileDepth& tile : plan->Depths) live += Area(tile.Tile);
            for (const StillCache::Step& step : plan->Redraw)
                stale += step.Call == StillCache::Step::CLEAR ? Area(step.Scissor) : 0;
            for (const StillCache::Step& step : plan->Live) {
                const DrawList::Call& call = list.Calls[step.Call];
                if (call.IsLighting) {
                    lit += Area(step.Scissor);
                    continue;
                }
                for (std::size_t at = step.First; at < step.First + step.Count; ++at) {
                    Rect bounds = list.Quads[at].Place * list.Quads[at].Part;
                    if (call.IsWorld && list.IsPanned)
                        bounds = {bounds.Min + Vec2(list.Pan), bounds.Max + Vec2(list.Pan)};
                    const Rect shown = bounds.Intersection({Vec2(step.Scissor.Min), Vec2(step.Scissor.Max)});
                    (call.IsWorld ? liveWorld : liveScreen) +=
                        shown.IsEmpty() ? 0 : double(shown.Size().x * shown.Size().y);
                }
            }
        }
        cpu.push_back(ProcessMilliseconds() - cpuStart);
        wall.push_back(MillisecondsSince(start));
        state.SetIterationTime(wall.back() / 1000);
    }
    state.counters["p50_ms"] = Quantile(wall, 0.5);
    state.counters["max_ms"] = std::ranges::max(wall);
    state.counters["draw_p50_ms"] = Quantile(drawing, 0.5);
    state.counters["cpu_p50_ms"] = Quantile(cpu, 0.5);
    state.counters["cores"] = Quantile(cpu, 0.5) / Quantile(wall, 0.5);
    const DrawList& list = display.Batch();
    state.counters["draw_calls"] = static_cast<double>(list.Calls.size());
    state.counters["quads"] = static_cast<double>(list.Quads.size());
    state.counters["screens"] = ShadedScreens(list, display.Size);
    const double screens = double(size.x) * size.y * std::max(still, 1);
    state.counters["live_share"] = live / screens;
    state.counters["light_share"] = lit / screens;
    state.counters["stale_share"] = stale / screens;
    state.counters["live_world_screens"] = liveWorld / screens;
    state.counters["live_layer_screens"] = liveScreen / screens;
    state.counters["lit"] = std::ranges::any_of(list.Calls, &DrawList::Call::IsLighting) ? 1 : 0;
}

/// The fullest town at 2360×1080 by day or at night, settled and with no popup.
void LaunchSettled(Harness& game, bool night) {
    game.Launch({.Settings = AtSize(2360, 1080),
                 .Now = DateTime::Parse(night ? "06/01/2026 10:26:00" : "06/01/2026 10:02:00"),
                 .Town = SharePath("source/tests/towns/full.json")});
    game.UntilPlayable();
    game.Wait(1);
    // What the shops made while the player was away greets them first.
    if (Harness::IsVisible(TAKE_OFFLINE_REWARD)) game.Tap(TAKE_OFFLINE_REWARD);
    for (int i = 0; i < SETTLING_FRAMES; ++i) game.Frame();
}

/// The fullest town, nobody touching it, by day (0) or at night (1).
void WholeFrame(benchmark::State& state) {
    HoldRendererThreads();
    Harness game;
    LaunchSettled(game, state.range(0) != 0);
    TimeFrames(state, game);
}
BENCHMARK(WholeFrame)->ArgName("night")->Arg(0)->Arg(1)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int FINGER = 0;
constexpr int FRAMES_EACH_WAY = 20;

/// How far along its way a finger that goes to and fro is at a frame: from 0 to FRAMES_EACH_WAY and back.
float ToAndFro(int frame) {
    const int within = frame % (2 * FRAMES_EACH_WAY);
    return static_cast<float>(within < FRAMES_EACH_WAY ? within : 2 * FRAMES_EACH_WAY - within);
}

/// Where that finger is on the screen, dragging half a screen a second from its middle.
Vec2 DraggedTo(int frame) {
    const Vec2 size = Display::Instance().Size;
    return size / 2.f + Vec2{size.x / 2 / FRAMES_PER_SECOND * ToAndFro(frame), 0};
}

/// The fullest town by day while a finger drags the camera to and fro, half a screen a second, and then pinches it
/// in and out.
void MovingFrame(benchmark::State& state) {
    constexpr float PINCH_SPAN = 600;
    HoldRendererThreads();
    Harness game;
    LaunchSettled(game, false);
    const int dragged = static_cast<int>(state.max_iterations / 2);
    Input& input = Input::Instance();
    TimeFrames(state, game, [&](int frame) {
        if (frame == 0) return input.Press(FINGER, DraggedTo(frame));
        if (frame < dragged) return input.Move(FINGER, DraggedTo(frame));
        if (frame == dragged) input.Release(FINGER, DraggedTo(frame));
        input.Pinch(PINCH_SPAN * (1 + ToAndFro(frame) / FRAMES_EACH_WAY / 2));
    });
    input.EndPinch();
}
BENCHMARK(MovingFrame)->Iterations(80)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The fullest town by day (0) or at night (1) while a finger drags it to and fro, half a screen a second, as a player
/// pans it.
void PanFrame(benchmark::State& state) {
    HoldRendererThreads();
    Harness game;
    LaunchSettled(game, state.range(0) != 0);
    Input& input = Input::Instance();
    TimeFrames(state, game, [&](int frame) {
        if (frame == 0) return input.Press(FINGER, DraggedTo(frame));
        input.Move(FINGER, DraggedTo(frame));
    });
    input.Release(FINGER, DraggedTo(0));
}
BENCHMARK(PanFrame)->ArgName("night")->Arg(0)->Arg(1)->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A new player's first screen, the terms on the title, at a width of the argument and a height of 1080.
void TitleFrame(benchmark::State& state) {
    HoldRendererThreads();
    Harness game;
    game.Launch({.Settings = AtSize(static_cast<int>(state.range(0)), 1080)});
    game.Until("btn_agreeAndPlay", 15);
    game.Wait(2);
    TimeFrames(state, game);
}
BENCHMARK(TitleFrame)
    ->ArgName("width")
    ->Arg(2360)
    ->Arg(1920)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
