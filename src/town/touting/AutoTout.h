#pragma once

#include <vector>

#include "engine/core/Services.h"
#include "town/facilities/Facility.h"

class AutoToutData;
class Figure;
class Image;

/// The tout desk. During a run Pelkin paces before it, and a customer comes every third second.
class AutoTout final : public Facility, public Service<AutoTout> {
public:
    void Init() override;
    void SetSkin() override;
    /// Starts a run, in place of any that is still ending.
    void OnTooMuchCustomer();

private:
    enum class ePelkinStandingPlace { Left, Desk, Right, Max };
    enum class ePelkinState { Standing, Returning, Touting };

    void Bind(Binder& bind) override;
    void OnOpened() override { SetSkin(); }
    void OnDisable() override;
    void Spawn();
    void EndRun();
    void ShowRunning(bool running);
    void UpdateVariableUI();

    Routine Wander();
    Routine MoveToDesk();
    Routine WalkTo(ePelkinStandingPlace place);

    Image* _srAutoTout{};
    Node* _canvas{};
    Image* img_fill{};
    Node* _toutParticle{};
    Figure* anim_pelkin{};
    std::vector<Vec2> _standingPoses;
    AutoToutData* _data{};
    int _stick = 0;
    ePelkinStandingPlace _curStandingPlace = ePelkinStandingPlace::Desk;
    TaskHandle cor_move;
};
