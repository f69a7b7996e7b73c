#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/amounts/BigValue.h"

class Figure;

/// The flying bag, which pays for each of six taps.
class FlyingCashTouchObj final : public Component {
public:
    /// Caught, escaped or taken away.
    Event<> OnLeft;

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { OnLeft.Raise(); }

    bool IsPaused() const;
    void Fly();
    void OnClickObj(Vec2 touchPos);
    void SpillCoins() const;
    void Stagger();
    void BeCaught();

    Node* trs_skin{};
    /// Each hit pushes it back.
    Node* trs_bone4Parent{};
    Figure* _anim{};
    Node* _particlesParent{};
    float _endX = 0;
    float _startX = 0;
    float _flownSeconds = 0;
    float _stunSeconds = 0;
    int _remainingTouchCnt = 0;
    BigValue _rewardPerClick;
};
