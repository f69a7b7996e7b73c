/*
 * Supplies the colour for UITween: Reset puts on the start tint, and the tween then runs from
 * there to the end tint, which may differ in alpha too.
 */
#include "presentation/effects/UITweenColor.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UITweenColor);

void UITweenColor::Bind(Binder& bind) {
    UITween::Bind(bind);
    bind.ByClass(_targetGraphic);
    bind.Attribute("from", color_start);
    bind.Attribute("to", color_end);
}

Tween UITweenColor::MakeTween(float duration) {
    return Tween::Tint(*_targetGraphic, color_end, duration);
}

void UITweenColor::Reset() {
    _targetGraphic->Tint = color_start;
}
