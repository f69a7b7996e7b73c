#include "town/balloons/OverheadWidget.h"

#include <algorithm>

#include "engine/render/Display.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "presentation/camera/CameraMgr.h"

namespace {

/// Canvas units kept free round whatever it moves away from.
constexpr float GAP = 8;

/// By more than a rounding error: what was moved to touch an edge counts as clear of it.
bool Overlap(const Rect& one, const Rect& other) {
    constexpr float SLACK = 0.5f;
    const Rect both = one.Intersection(other);
    return both.Max.x - both.Min.x > SLACK && both.Max.y - both.Min.y > SLACK;
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.Min + by, rect.Max + by};
}

}  // namespace

void OverheadWidget::Bind(Binder& bind) {
    bind.Attribute("min-scale", _minScale);
    bind.Attribute("max-scale", _maxScale);
}

void OverheadWidget::OnCreate() {
    CameraMgr::Instance().OnUpdateMainCameraOrthographicSize.Add(this, &OverheadWidget::SetScaleToOrthographicSize);
    SetScaleToOrthographicSize();
}

void OverheadWidget::Follow(const Node& anchor) {
    trs_balloonPos = &anchor;
    GetNode().SetWorldPosition(CameraMgr::Instance().GetWorldToScreen(anchor.WorldPosition()));
}

void OverheadWidget::Place(const std::vector<Rect>& covered, std::vector<Rect>& placed) {
    const Vec2 over = CameraMgr::Instance().GetWorldToScreen(trs_balloonPos->WorldPosition());
    GetNode().SetWorldPosition(over);
    const Rect drawn = Drawn();
    if (drawn.IsEmpty()) return;

    const float gap = GAP * Canvas::ScaleFactor();
    const float middle = Display::Instance().Size.y / 2;
    const auto firstHit = [&](const std::vector<Rect>& rects, const Rect& here) {
        return std::ranges::find_if(rects, [&](const Rect& rect) { return Overlap(rect.Grown(Vec2{gap}), here); });
    };
    float shift = 0;
    float way = 0;
    // Each move clears one rectangle, and may land on another; a few tries settle it wherever there is room.
    for (size_t tries = 0; tries <= covered.size() + placed.size(); ++tries) {
        const Rect here = Moved(drawn, {0, shift});
        const Rect* hit = nullptr;
        if (const auto found = firstHit(covered, here); found != covered.end()) {
            // Towards the middle of the screen, where there is most room.
            hit = &*found;
            way = hit->Center().y <= middle ? 1 : -1;
        } else if (const auto other = firstHit(placed, here); other != placed.end()) {
            // On along a stack, so as not to swing between two.
            hit = &*other;
            if (way == 0) way = here.Center().y <= middle ? 1 : -1;
        } else {
            break;
        }
        shift += way > 0 ? hit->Max.y + gap - here.Min.y : hit->Min.y - gap - here.Max.y;
    }
    if (shift != 0) GetNode().SetWorldPosition(over + Vec2{0, shift});
    placed.push_back(Moved(drawn, {0, shift}));
}

Rect OverheadWidget::Drawn() const {
    Rect drawn;
    bool any = false;
    AddDrawn(GetNode(), drawn, any);
    return drawn;
}

// Walked in place: this runs for every widget in every frame.
void OverheadWidget::AddDrawn(const Node& node, Rect& drawn, bool& any) {
    if (!node.IsActive()) return;
    if (node.Look()) {
        if (const Rect rect = node.WorldRect(); !rect.IsEmpty()) {
            drawn = any ? Rect{glm::min(drawn.Min, rect.Min), glm::max(drawn.Max, rect.Max)} : rect;
            any = true;
        }
    }
    for (const auto& child : node.Children()) AddDrawn(*child, drawn, any);
}

void OverheadWidget::SetScaleToOrthographicSize() {
    const float zoom = CameraMgr::DEFAULT_CAMERA_SIZE / CameraMgr::Instance().GetOrthographicSize();
    GetNode().Scale = Vec2{std::clamp(zoom, _minScale, _maxScale)};
}
