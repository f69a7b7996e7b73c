/*
 * Times whole frames of a scene crowded with moving sprites and world-space labels. MovingSprites
 * parses two small layouts once, builds 2,020 nodes from them beside a camera, and gives each a
 * Drift that moves it at every update. All of that happens before the timed loop, which only runs
 * frames. The counters are read from the display's batch after the loop ends.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeBuilder.h"

namespace {

struct Drift final : Component {
    // fract keeps Age in [0, 1), so a node goes at most one Velocity from Home and then jumps
    // back: 0.9 plus a step of 0.2 gives 0.1.
    void Update() override { GetNode().Position = Home + Velocity * (Age = glm::fract(Age + DeltaTime())); }

    Vec2 Home{Random::Range(-17.f, 17.f), Random::Range(-7.f, 7.f)};
    Vec2 Velocity = Random::InsideUnitCircle();
    float Age = Random::Range(0.f, 1.f);
};

/// 2,000 moving sprites from four atlases, sorted by y, some flashing, among 20 labels.
void MovingSprites(benchmark::State& state) {
    Services services;
    AddEngineServices(services, {2360, 1080}, Audio::eOutput::Silent);
    Scene& scene = services.Add<Scene>();
    Node& top = scene.Root().AddChild();
    Node& world = top.AddChild();
    world.Add<Camera>();

    constexpr std::array PICTURES{"items/Donut", "theme/knob", "particles/confetti", "portraits/Rabbit"};
    Layouts& layouts = Layouts::Instance();
    const Element& sprite = layouts.Parse("<sprite/>", "sprite");
    const Element& label =
        layouts.Parse(R"(<canvas space="world"><text text="+128.4c" size="200 50"/></canvas>)", "label");
    for (size_t i = 0; i < 2020; ++i) {
        Node& node = TreeBuilder::Build(i < 2000 ? sprite : label, world);
        node.Add<Drift>();
        node.SetActive(true);
        if (Image* image = node.Get<Image>()) {
            // Nodes built one after another get different pictures, so sprite 5 shows the second.
            image->SetSprite(PICTURES[i % PICTURES.size()]);
            image->Flash = i % 10 == 0 ? 0.5f : 0;
        }
    }

    for ([[maybe_unused]] auto each : state) {
        RunFrame(TICKS_PER_SECOND / 60);
        benchmark::DoNotOptimize(Display::Instance().Batch());
    }
    const DrawList& list = Display::Instance().Batch();
    state.counters["draw_calls"] = static_cast<double>(list.Calls.size());
    state.counters["quads"] = static_cast<double>(list.Quads.size());
}
BENCHMARK(MovingSprites)->Unit(benchmark::kMillisecond);

}  // namespace
