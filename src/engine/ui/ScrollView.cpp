#include "engine/ui/ScrollView.h"

#include <utility>

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.05f;
/// In canvas units a second.
constexpr float LEAST_SPEED = 8;
/// In canvas units a second: the glide that follows covers about a third of it, a row or two of a list.
constexpr float WHEEL_SPEED_PER_NOTCH = 600;

}  // namespace

void ScrollView::Bind(Binder& bind) {
    std::string axis = "y";
    bind.Attribute("axis", axis);
    if (axis != "x" && axis != "y") bind.Fail("a scroll view's axis is x or y");
    if (GetNode().Children().empty()) bind.Fail("a scroll view needs a child to scroll");
    GetNode().Layout.OpenAxis = axis == "x" ? 0 : 1;
    GetNode().Layout.Spreads = true;
}

void ScrollView::SetOffset(float offset) {
    _speed = 0;
    MoveTo(offset);
}

void ScrollView::MoveTo(float offset) {
    const Vec2 hidden =
        Content().Size() + Content().Layout.Margin.Sum() + GetNode().Layout.Padding.Sum() - GetNode().Size();
    _offset = std::clamp(offset, 0.f, std::max(hidden[Axis()], 0.f));
    Content().Position[Axis()] = _offset * Forward();
}

void ScrollView::ScrollTo(const Node& item) {
    Canvas::LayOutAll();
    // Through the nodes between, because a popup that is still opening may have no size on the screen.
    Vec2 center = item.LocalRect().Center();
    for (const Node* node = &item; node && node != &GetNode(); node = node->Parent()) {
        center = node->LocalTransform() * center;
    }
    SetOffset(_offset - (center - GetNode().LocalRect().Center())[Axis()] * Forward());
}

void ScrollView::Wheel(float notches) {
    if (IsLocked) return;
    // A turn against the glide stops it first, as a finger catching the list would.
    if (_speed * notches > 0) _speed = 0;
    _speed -= notches * WHEEL_SPEED_PER_NOTCH;
}

void ScrollView::Press(Vec2) {
    _speed = 0;
}

void ScrollView::Release() {
    _bDragging = false;
}

bool ScrollView::TakesDrag(Vec2 moved) const {
    return !IsLocked && std::abs(moved[Axis()]) >= std::abs(moved[1 - Axis()]);
}

void ScrollView::Drag(Vec2, Vec2 delta) {
    if (!std::exchange(_bDragging, true)) OnBeginDrag.Raise();
    _draggedThisFrame += delta[Axis()] * Forward() / Canvas::ScaleFactor();
}

void ScrollView::LateUpdate() {
    const auto seconds = static_cast<float>(ToSeconds(FrameClock::Instance().UnscaledDelta()));
    float move = std::exchange(_draggedThisFrame, 0.f);
    if (_bDragging && seconds > 0) {
        _speed = std::lerp(_speed, move / seconds, 0.5f);
    } else {
        _speed *= std::abs(_speed) < LEAST_SPEED ? 0 : std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds);
        move += _speed * seconds;
    }
    MoveTo(_offset + move);
}

void ScrollView::OnDisable() {
    _bDragging = false;
    _speed = 0;
}
