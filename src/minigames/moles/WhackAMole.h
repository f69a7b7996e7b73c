#pragma once

#include <vector>

#include "engine/core/Services.h"
#include "minigames/framework/MiniGame.h"

class Area;
class Mole;
class WhackAMoleResearcher;

/// Moles come up all over the town, and the player has a minute to catch every one.
class WhackAMole final : public MiniGame, public Service<WhackAMole> {
public:
    void Init() override;
    bool IsDecided() const override { return !IsActive(); }

private:
    static constexpr int PLAY_TIME = 60;

    void Bind(Binder& bind) override;
    void OnDisable() override;
    std::vector<Area*> SpawnRegions() const;
    Routine CountDown();
    void CatchedMole();
    void GameOver(bool cleared);

    WhackAMoleResearcher* _researcher{};
    Area* trs_areas{};
    std::vector<Area*> trs_commonPoses;
    std::vector<Area*> trs_frontSitePoses;
    std::vector<Mole*> _moles;
    int _molesLeft = 0;
};
