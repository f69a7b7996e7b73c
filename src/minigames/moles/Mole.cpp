/*
 * Places a mole, lets it pulse while it waits, and plays its catch. Init starts the pulse; OnSense
 * runs the shine, which at full strength reports the catch and hides the mole shortly after. Init
 * undoes all this, so one mole can serve game after game.
 */
#include "minigames/moles/Mole.h"

#include "engine/physics/Collider.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/sound/SoundMgr.h"

REGISTER_COMPONENT(Mole);

void Mole::Bind(Binder& bind) {
    BIND(_sr, sr_shadow);
    bind.ByClass(_col);
}

void Mole::Init(Vec2 position, int index, Action onCaught) {
    _onCaught = std::move(onCaught);
    // A hide still due from an earlier catch would otherwise switch off the mole just placed.
    CancelDelayedCalls();
    StopRoutines();
    SetActive(true);
    GetNode().SetWorldPosition(position);
    _col->IsEnabled = true;
    _sr->Shine = 0;
    // Moles that overlap are told apart by their shadows.
    sr_shadow->Tint = {0, 0, 0, 0.04f + 0.02f * static_cast<float>(index)};
    Run(Glow());
}

Routine Mole::Glow() {
    // The flash rises in 0.4 / 0.5 = 0.8 seconds, falls in the same time and rests for one second.
    constexpr float BRIGHTEST = 0.4f;
    constexpr float PER_SECOND = 0.5f;
    for (float& flash = _sr->Flash;;) {
        for (flash = 0; flash < BRIGHTEST; flash += PER_SECOND * DeltaTime()) co_await NextFrame();
        for (; flash > 0; flash -= PER_SECOND * DeltaTime()) co_await NextFrame();
        co_await Seconds(1);
    }
}

void Mole::OnSense() {
    Tween::PunchScale(GetNode(), Vec2{0.3f}, 0.3f, 5);
    ParticleMgr::Instance().ShowParticle(eParticle::Sparkle, GetNode().WorldPosition());
    _col->IsEnabled = false;
    SoundMgr::Instance().PlaySFX(eSFX::ClickSeed);
    Run(Shine());
}

Routine Mole::Shine() {
    for (; _sr->Shine < 1; _sr->Shine += 1.5f * DeltaTime()) co_await NextFrame();
    After(0.3, [this] { SetActive(false); });
    Invoke(_onCaught);
}
