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
    /// Shows the honor that has landed: a rank reached by honor still in the air is celebrated as it lands.
    void UpdateAllUI();
    void PlayTownLevelEffect();
    void OnClickBtn();

    RankPlate* _plate{};
    Slider* img_honorFill{};
    ParticleSystem* _townLevelParticle{};
    bool _bCelebrationDue = false;
};
