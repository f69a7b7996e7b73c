#pragma once

#include "presentation/effects/UITweenScale.h"

/// Pops a popup's content in while sliding it into place: `<UITweenPopupShow from="0 -40"/>`.
class UITweenPopupShow final : public UITweenScale {
public:
    void PlayTween() override;

private:
    void Bind(Binder& bind) override;

    Vec2 _startPos{0};
    Vec2 _endPos{0};
};
