/*
 * Finds the node under each touch and carries the touch through press, drag, release and click.
 * Dispatch looks up the hit, then calls Begin for a new touch, or Follow and End for one that is
 * held. A grip remembers between frames which widget the finger holds, and Begin adds none while
 * another exists. Targets are handles that are tested before use, since a widget may go away while
 * it is held.
 */
#include "engine/ui/Widgets.h"

#include <ranges>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

namespace {

/// In canvas units: how far a finger moves before it is dragging.
constexpr float DRAG_THRESHOLD = 18;

/// `point` is in the parent's space. With `generous`, small buttons count as the least area.
Node* Hit(Node& node, Vec2 point, bool generous) {
    // AllowsTouches shuts out the whole subtree, while TakesTouches below concerns only the node
    // itself. A scale of zero has no inverse, so it must leave before the next line.
    if (!node.IsActive() || !node.AllowsTouches || node.Scale.x == 0 || node.Scale.y == 0) return nullptr;
    point = node.LocalTransform().Inverse() * point;
    const Rect rect = node.LocalRect();
    if (node.ClipsChildren && !rect.Contains(point)) return nullptr;
    // The last child is tried first, as the topmost. Children may be hit outside this node's rect
    // unless it clips them.
    for (const auto& child : node.Children() | std::views::reverse) {
        if (Node* hit = Hit(*child, point, generous)) return hit;
    }
    if (!node.TakesTouches) return nullptr;
    if (rect.Contains(point)) return &node;
    // Only a side that is too short grows: 60 by 40 is tested as 100 by 100, and 300 by 40 as 300
    // by 100.
    const Rect least = Rect::Around(rect.Center(), glm::max(rect.Size(), Touchable::LEAST_AREA));
    return generous && least.Contains(point) && node.Get<Touchable>() ? &node : nullptr;
}

Node* HitLayers(Vec2 position, bool generous) {
    const Camera* camera = Display::Instance().MainCamera();
    const std::vector<Node*> layers = Scene::Instance().Layers();
    for (Node* layer : layers | std::views::reverse) {
        const bool onScreen = layer->Space == Node::eSpace::Screen;
        // A layer in the world needs the camera to turn the position into its space, so without
        // one it cannot be hit.
        if (!onScreen && !camera) continue;
        if (Node* hit = Hit(*layer, onScreen ? position : camera->ScreenToWorld(position), generous)) return hit;
    }
    return nullptr;
}

Touchable* TouchableOf(const Node* node) {
    return node ? node->GetAbove<Touchable>() : nullptr;
}

bool Responds(const Handle<Touchable>& target) {
    return target && target->IsActive();
}

}  // namespace

void Widgets::LayOut() {
    std::erase_if(_canvases, [](const auto& canvas) { return !canvas; });
    for (const auto& canvas : _canvases) {
        if (canvas->IsActive()) canvas->LayOut();
    }
}

Node* Widgets::HitAt(Vec2 position) const {
    // A small button hit exactly wins at once. Otherwise the second pass lets margins count: a
    // point 15 units above a button 60 high may lie exactly on the panel behind, yet within the
    // button's 100 units, and goes to the button.
    Node* exact = HitLayers(position, false);
    // The margin round a small button never steals from another button.
    return exact && exact->Get<Touchable>() && !exact->ClipsChildren && exact->Size().y < 2 * Touchable::LEAST_AREA
               ? exact
               : HitLayers(position, true);
}

Rect Widgets::ScreenRect(const Node& node, const Rect& local) {
    const Canvas* canvas = node.GetAbove<Canvas>();
    const Camera* camera = Display::Instance().MainCamera();
    const Rect rect = node.WorldTransform() * local;
    // Nodes of a screen canvas are already in screen space; others go through the camera's view.
    return (canvas && !canvas->IsInWorld()) || !camera ? rect : camera->View(Display::Instance().Bounds()) * rect;
}

bool Widgets::Wheel(Vec2 position, float notches) const {
    Node* hit = HitAt(position);
    // Climbs outwards from the hit, so a locked list passes the wheel to a list round it.
    for (Touchable* holder = TouchableOf(hit); holder; holder = TouchableOf(holder->GetNode().Parent())) {
        auto* list = dynamic_cast<ScrollView*>(holder);
        if (list && !list->IsLocked) {
            list->Wheel(notches);
            return true;
        }
    }
    // A panel on the screen, or the dark blind round a popup, keeps the wheel from the town behind it.
    const Canvas* canvas = hit ? hit->GetAbove<Canvas>() : nullptr;
    return canvas && !canvas->IsInWorld();
}

void Widgets::Dispatch() {
    for (Touch& touch : Input::Instance()._touches) {
        Node* hit = HitAt(touch.Position);
        touch.IsOverWidget = hit != nullptr;
        if (touch.Phase == eTouchPhase::Began) {
            touch.BeganOverWidget = touch.IsOverWidget;
            Begin(touch, hit);
            continue;
        }
        const auto grip = std::ranges::find(_grips, touch.Id, &Grip::Id);
        if (grip == _grips.end()) continue;
        // The grip itself stays until the finger lifts, so no other touch can take hold in the
        // meantime.
        if (!Responds(grip->Target)) grip->Target = nullptr;
        if (grip->Target) Follow(*grip, touch, TouchableOf(hit));
        if (touch.Phase == eTouchPhase::Ended) {
            // A copy, because erasing destroys the element; the finger is already let go when End
            // calls the widget.
            const Grip ended = *grip;  // NOLINT(performance-unnecessary-copy-initialization): erased next
            _grips.erase(grip);
            End(ended, TouchableOf(hit));
        }
    }
}

void Widgets::Begin(const Touch& touch, Node* hit) {
    Touchable* target = TouchableOf(hit);
    // One finger at a time works the widgets, so that two buttons cannot act in one frame.
    if (!target || !_grips.empty()) return;
    _grips.push_back({touch.Id, target});
    // Tells the touchables above the target, not the target itself. Starting from the parent keeps
    // the walk from finding the same one again.
    for (Touchable* holder = TouchableOf(target->GetNode().Parent()); holder;
         holder = TouchableOf(holder->GetNode().Parent())) {
        holder->Catch();
    }
    // One that is not interactable still holds the grip, and so swallows the touch; it just gets
    // no Press.
    if (target->IsInteractable()) target->Press(touch.Position);
}

void Widgets::Follow(Grip& grip, const Touch& touch, const Touchable* under) {
    const Vec2 moved = touch.Position - touch.Start;
    // Measured from where the touch began, in pixels: at a scale factor of 2 the finger must move
    // more than 36.
    if (!grip.IsDragging && glm::length(moved) > DRAG_THRESHOLD * Canvas::ScaleFactor()) {
        Touchable* taker = grip.Target.Get();
        while (taker && !taker->TakesDrag(moved)) taker = TouchableOf(taker->GetNode().Parent());
        // The search starts at the target and stops at the first that wants the drag. If that is
        // another widget, the old one gets Leave and Release but no Click. Once IsDragging is set,
        // the taker is not looked for again.
        if (taker && taker->IsInteractable()) {
            if (grip.Target != taker) {
                grip.Target->Leave();
                grip.Target->Release();
            }
            grip = {grip.Id, taker, true};
        }
    }
    if (grip.IsDragging) {
        grip.Target->Drag(touch.Position, touch.Delta);
    } else if (grip.Target != under && !std::exchange(grip.HasLeft, true)) {
        grip.Target->Leave();
    }
}

void Widgets::End(const Grip& grip, const Touchable* under) {
    if (!Responds(grip.Target)) return;
    grip.Target->Release();
    // Release may have deactivated or destroyed the widget, so Responds is asked again before
    // `under` is dereferenced. HasLeft plays no part: a finger that slid off and came back still
    // clicks.
    if (!grip.IsDragging && grip.Target == under && Responds(grip.Target) && under->IsInteractable())
        grip.Target->Click();
}
