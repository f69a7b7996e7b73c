#include "goals/tutorial/Spotlight.h"

#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/links/ConversationLink.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(Spotlight);

namespace {

/// In canvas units: the hand reaches this far from its fingertip. With less room it comes from the other side.
constexpr float ROOM_FOR_THE_HAND = 190;
/// From the target's middle to the fingertip, as a share of its size: at its edge, so that the hand lies beside the
/// target and its label can still be read.
constexpr Vec2 FINGERTIP{0.45f, 0.3f};
/// In canvas units: the hole's corners are rounded this far in from each side, and no target is lit smaller.
constexpr float HOLE_CORNER = 40;
/// A popup has darkened the town already, and is there to be read.
constexpr float ALPHA_OVER_A_POPUP = 0.45f;

/// Of a widget, or of the first thing below a world object that can be tapped.
Rect OwnArea(Node& node) {
    if (node.GetAbove<Canvas>()) return node.WorldRect();
    for (const Node* part : node.Subtree()) {
        for (const auto& component : part->Components()) {
            if (const auto area = component->TapArea(); area && part->IsActive()) return *area;
        }
    }
    return Rect::Around(node.WorldPosition(), Vec2{2});
}

/// The theme's frame that a widget wears, as a button does: its own, or that of a first child as big as itself.
const Node* FrameOf(const Node& node) {
    if (!node.GetAbove<Canvas>() || node.Size().x <= 0) return nullptr;
    for (const Node* part = &node; part && part->Size() == node.Size();
         part = part->Children().empty() ? nullptr : part->Children().front().get()) {
        const Image* picture = part->Get<Image>();
        if (picture && picture->GetSprite() && picture->GetSprite()->Slice.Sum() != Vec2{0}) return part;
    }
    return nullptr;
}

}  // namespace

void Spotlight::Bind(Binder& bind) {
    BIND(img_bigBlind, _highlight, rt_blinds, img_hole, rt_hand);
}

void Spotlight::SetBlind(Node& scope, std::string_view name) {
    ShowBigBlind();
    _scope = &scope;
    _name = name;
}

void Spotlight::ShowBigBlind() {
    HideBlind();
    _bCovering = true;
    img_bigBlind->SetActive(true);
}

void Spotlight::HideBlind() {
    _scope = nullptr;
    _bCovering = false;
    img_bigBlind->SetActive(false);
    _highlight->SetActive(false);
}

Node* Spotlight::Target() const {
    if (!_scope) return nullptr;
    for (Node* node : _scope->Subtree()) {
        if (node->IsActive() && (_name.empty() || node->Name == _name)) return node;
    }
    return nullptr;
}

std::optional<Rect> Spotlight::TargetArea() const {
    Node* target = Target();
    if (!target) return std::nullopt;
    const Rect area = OwnArea(*target);
    const Canvas* canvas = target->GetAbove<Canvas>();
    if (canvas && !canvas->IsInWorld()) return area;
    const CameraMgr& camera = CameraMgr::Instance();
    return Rect{camera.GetWorldToScreen(area.Min), camera.GetWorldToScreen(area.Max)};
}

bool Spotlight::IsInterrupted() const {
    if (!_scope) return false;
    const Popup* top = PopupMgr::Instance().IsPeek();
    if (!top) return !UIPopups::Instance().IsShowablePopup();
    return top != _scope->GetAbove<Popup>() || ConversationLink::IsRunning();
}

void Spotlight::LateUpdate() {
    const bool covers = _bCovering && !IsInterrupted();
    const std::optional<Rect> area = covers ? TargetArea() : std::nullopt;
    img_bigBlind->SetActive(covers && !area);
    _highlight->SetActive(area.has_value());
    if (area) Surround(*area);
}

// Each strip is pinned at a corner, and together they turn round the target like the sails of a windmill.
void Spotlight::Surround(const Rect& area) {
    const float scale = Canvas::ScaleFactor();
    const Vec2 pixels = Display::Instance().Size;
    const Vec2 screen = pixels / scale;
    const Vec2 min = glm::clamp(glm::round(area.Min), Vec2{0}, pixels) / scale;
    const Vec2 max = glm::clamp(glm::round(area.Max), Vec2{0}, pixels) / scale;
    rt_blinds[0]->SetSize({min.x, screen.y - min.y});
    rt_blinds[1]->SetSize({max.x, min.y});
    rt_blinds[2]->SetSize({screen.x - max.x, max.y});
    rt_blinds[3]->SetSize({screen.x - min.x, screen.y - max.y});

    const float alpha = _scope->GetAbove<Popup>() ? ALPHA_OVER_A_POPUP : 1;
    for (Node* strip : rt_blinds) strip->Alpha = alpha;
    img_hole->Alpha = alpha;
    RoundCorners(area);

    const Vec2 middle = (min + max) / 2.f;
    rt_hand->Scale = {screen.x - max.x < ROOM_FOR_THE_HAND ? -1 : 1, middle.y < ROOM_FOR_THE_HAND ? -1 : 1};
    rt_hand->Position = middle + (max - min) * FINGERTIP * rt_hand->Scale;
}

// A frame of the theme has rounded corners, and its outline stops short of its edge: the strips alone would leave
// its corners, and a line round it, undimmed. Anything else is lit with rounded corners too, not as a hard box.
void Spotlight::RoundCorners(const Rect& area) {
    const Node* target = Target();
    const Node* frame = target ? FrameOf(*target) : nullptr;
    const float scale = Canvas::ScaleFactor();
    const Vec2 size = area.Size() / scale;
    // In the frame's own units, so that its corners fit at any zoom; else as round as the target is small.
    const float unit = frame ? size.x / frame->Size().x : std::min(1.f, std::min(size.x, size.y) / (2 * HOLE_CORNER));
    img_hole->SetActive(unit > 0);
    if (unit <= 0) return;
    const Vec2 min = glm::round(area.Min) / scale;
    img_hole->Scale = Vec2{unit};
    img_hole->Position = min;
    img_hole->SetSize((glm::round(area.Max) / scale - min) / unit);
}
