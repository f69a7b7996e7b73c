#pragma once

#include "presentation/effects/UITween.h"

/// Moves its node from where it first stood: `<UITweenMove by="0 20" loop="yoyo"/>`.
class UITweenMove final : public UITween {
private:
    void Bind(Binder& bind) override;
    Tween MakeTween(float duration) override;
    void Reset() override;

    /// Where it stood when it was first shown.
    std::optional<Vec2> _startPos;
    Vec2 _addPos{0};
};
