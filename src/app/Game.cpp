/*
 * Builds one run of the game by registering its services in a fixed order, engine first, then
 * settings, device, rules and presentation, and ends by building the first scene and switching to
 * it. Whether a simulation is passed decides the seed, the audio output, the device and whether a
 * window opens at all. Close raises the two quit events, and nothing here closes the game from a
 * destructor, so a Game that is dropped without Close raises neither.
 */
#include "app/Game.h"

#include <random>

#include "app/GameMgr.h"
#include "engine/core/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Atlases.h"
#include "engine/render/Display.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "model/save/RuleServices.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/VirtualDevice.h"
#include "presentation/LayoutTerms.h"
#include "presentation/sound/SoundMgr.h"

Game::Game(const SettingValues& settings, std::optional<Simulation> simulation)
    : _services(simulation ? simulation->Seed : std::random_device()()) {
    AddEngineServices(_services, {settings.Width, settings.Height},
                      simulation ? Audio::eOutput::Silent : Audio::eOutput::Device);
    if (!simulation) {
        // The title's page, and the icon on it, are read while the window opens, and are there for the first frame.
        // The interface's, which the first launch's terms are drawn from, comes soon after.
        Atlases::Instance().ReadAhead("title");
        Atlases::Instance().ReadAhead("ui");
        Display::Instance().OpenWindow("Brindlemoor");
        Display::Instance().Window()->SetIcon(*Sprite::Get("title/icon"));
        Display::Instance().Preload("title");
    }

    // Made before the device is, which is given this folder; a folder that already exists is left
    // as it is, and a failure throws out of the constructor.
    std::filesystem::create_directories(settings.DataDir);
    _services.Add<Settings>(settings);
    if (simulation) {
        _services.Add<VirtualDevice>(settings.DataDir, simulation->Now);
    } else {
        _services.Add<DesktopDevice>(settings.DataDir, settings.IsCloudHosted());
    }
    AddRuleServices(_services);
    _services.Add<LayoutTerms>();
    _services.Add<SoundMgr>();
    _services.Add<GameMgr>();

    auto& scene = _services.Add<Scene>();
    scene.SwitchTo(scene.Build("scenes/first.xml"));
}

void Game::Close() {
    // The flag is set before the events are raised, so a second call, even one from inside a
    // handler, does nothing.
    if (std::exchange(_bClosed, true)) return;
    Application::Instance().OnBeforeQuit.Raise();
    Application::Instance().OnQuit.Raise();
}
