#pragma once

#include "engine/scene/Component.h"

/// Keeps a widget anchored at the top or bottom of its parent within a span: `left` and `right` units from the
/// parent's sides stay clear. Where the span is too narrow the widget shrinks, centred in it; else it keeps its place.
class FitBetween final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void Update() override;

    float _left = 0;
    float _right = 0;
    Vec2 _origin{0};
};
