#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class Button;

/// Makes the button of its node swell and click when pressed: `<ButtonClickEffect up-scale="1.05"/>`.
class ButtonClickEffect final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnDisable() override;
    void OnPointerDown();
    void OnPointerUp();
    void Rest();

    float _upScale = 1.05f;
    Vec2 _originScale{1};
    Button* _btn{};
    Tween _tween;
    bool _bPressed = false;
};
