/*
 * Adds the services that a scene needs and runs one frame in a fixed order. The clock advances
 * first, so that all later steps share one time, and input is taken in before widgets and scene
 * look at it.
 */
#include "engine/loop/FrameLoop.h"

#include "engine/animation/FigureLibrary.h"
#include "engine/core/Files.h"
#include "engine/core/Scheduler.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Atlases.h"
#include "engine/render/Display.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/text/Fonts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"

void AddEngineServices(Services& services, Vec2 screenSize, Audio::eOutput sound) {
    // Services are destroyed from the bottom of this list up, so the earlier ones outlive the
    // later.
    services.Add<Atlases>();
    services.Add<Fonts>();
    services.Add<Layouts>();
    services.Add<FigureLibrary>(AssetPath("scenes/figures"));
    services.Add<Display>(screenSize);
    services.Add<Audio>(sound);
    services.Add<Input>();
    services.Add<Widgets>();
    services.Add<Tweens>();
    services.Add<Physics>();
    services.Add<Navigation>();
}

void RunFrame(Ticks elapsed) {
    Scheduler& scheduler = Scheduler::Instance();
    Scene& scene = Scene::Instance();

    FrameClock::Instance().Advance(elapsed);
    scheduler.OnFrameBegin.Raise();
    Input::Instance().BeginFrame();
    Widgets::Instance().Dispatch();
    scene.Update();
    // Due routines run between Update and the tweens, so tweens, LateUpdate and layout come after
    // what they change in this frame.
    scheduler.RunDue();
    Tweens::Instance().Update();
    scene.LateUpdate();
    Widgets::Instance().LayOut();
    scheduler.RunEndOfFrame();
    scene.DestroyDoomed();
    scheduler.OnFrameEnd.Raise();
}
