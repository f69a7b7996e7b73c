/*
 * Keeps a slider's value solely in the fill image's FillAmount; dragging changes it, and
 * LateUpdate moves the knob to match.
 */
#include "engine/ui/Slider.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"

REGISTER_COMPONENT(Slider);

void Slider::Bind(Binder& bind) {
    BIND(fill);
    _knob = GetNode().Find("knob");
    if (_knob) _knob->MoveToLast();
    GetNode().Layout.Spreads = true;
    float value = 0;
    bind.Attribute("value", value);
    SetValue(value);
    bind.Emits("on-change", OnChange);
}

float Slider::Value() const {
    return fill->FillAmount;
}

void Slider::SetValue(float value) {
    // NaN would pass through the clamp; 0 / 0 on a track without width gives one.
    fill->FillAmount = std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f);
}

void Slider::Drag(Vec2 position, Vec2) {
    if (!_knob) return;
    const Rect track = Widgets::ScreenRect(fill->GetNode(), fill->GetNode().LocalRect());
    const float before = Value();
    SetValue((position.x - track.Min.x) / track.Size().x);
    // Dragging on past an end raises nothing more.
    if (Value() != before) OnChange.Raise(Value());
}

void Slider::LateUpdate() {
    // On a fill 200 wide, 0.75 puts the knob at 50.
    if (_knob) _knob->Position.x = (Value() - 0.5f) * fill->GetNode().Size().x;
}
