#pragma once

#include "presentation/hud/HudWidget.h"

class ParticleSystem;
class Slider;

class RankPlate;

/// The HUD's rank badge and honor bar.
class TownRank final : public HudWidget {
public:
    void OnLoadCompleteEvent() override;

private:
    void Bind(Binder& bind) override;
    void UpdateAllUI();
    void PlayTownLevelEffect();
    void OnClickBtn();

    RankPlate* _plate{};
    Slider* img_honorFill{};
    ParticleSystem* _townLevelParticle{};
};
