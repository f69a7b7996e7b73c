#pragma once

#include "presentation/effects/UITween.h"

/// Tints the picture or text of its node: `<UITweenColor from="#FFFFFF" to="#FFFFFF00" loop="yoyo"/>`.
class UITweenColor final : public UITween {
private:
    void Bind(Binder& bind) override;
    Tween MakeTween(float duration) override;
    void Reset() override;

    Graphic* _targetGraphic{};
    Color color_start;
    Color color_end;
};
