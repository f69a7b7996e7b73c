/*
 * Finds the named nodes a player could see and tells whether a touch would reach them. Survey
 * walks each scene layer from the top one down, carrying the clip, the alpha and whether a widget
 * space has been entered, and records a Sight for each match. LookAround asks for all names, while
 * FindSight asks for one and filters by the names above it. A Sight holds a plain pointer to its
 * node, so it is for use now and not after frames that may remove the node.
 */
#include "app/driver/Sight.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widgets.h"

namespace {

constexpr float FADED_OUT = 0.01f;

std::optional<Rect> TapAreaOf(const Node& node) {
    for (const auto& component : node.Components()) {
        if (const auto area = component->TapArea()) return area;
    }
    return std::nullopt;
}

// A tap area is in world coordinates and goes through the main camera's view; anything else is
// measured as a widget.
Rect ScreenArea(const Node& node) {
    const Display& display = Display::Instance();
    const std::optional<Rect> area = TapAreaOf(node);
    if (area && display.MainCamera()) return display.MainCamera()->View(display.Bounds()) * *area;
    return Widgets::ScreenRect(node, node.LocalRect());
}

/// With a `wanted` name, only nodes of that name are noted. Alpha multiplies down the tree, as it is drawn.
void Survey(Node& node, Rect clip, float alpha, bool isWidget, std::string_view wanted, std::vector<Sight>& sights) {
    alpha *= node.Alpha;
    // Ends the walk for the whole subtree, as children of a hidden node cannot be seen either.
    if (!node.IsActive() || alpha < FADED_OUT || node.Scale.x == 0 || node.Scale.y == 0) return;
    // Once set, it holds for everything below, since a child with an inherited space lies in its
    // parent's.
    isWidget |= node.Space != Node::eSpace::Inherited;
    if (!node.Name.empty() && (wanted.empty() || node.Name == wanted)) {
        if (const Rect area = ScreenArea(node); clip.Overlaps(area)) {
            sights.push_back({&node, area.Intersection(clip), isWidget});
        }
    }
    // Done after the node itself is noted, because its own rectangle limits its children and not
    // itself.
    if (node.ClipsChildren) clip = clip.Intersection(ScreenArea(node));
    if (clip.IsEmpty()) return;
    for (const auto& child : node.Children()) Survey(*child, clip, alpha, isWidget, wanted, sights);
}

std::vector<Sight> SurveyLayers(std::string_view wanted) {
    std::vector<Sight> sights;
    const std::vector<Node*> layers = Scene::Instance().Layers();
    for (Node* layer : layers | std::views::reverse)
        Survey(*layer, Display::Instance().Bounds(), 1, false, wanted, sights);
    return sights;
}

// Matches from the innermost name outwards and skips nodes in between: for a node under
// town/shop/panel, the names town and panel are enough, but panel and town in that order are not.
bool LiesUnder(const Node& node, std::vector<std::string_view> names) {
    for (const Node* above = node.Parent(); above && !names.empty(); above = above->Parent()) {
        if (above->Name == names.back()) names.pop_back();
    }
    return names.empty();
}

}  // namespace

std::string Sight::Path() const {
    std::string path = At->Name;
    for (const Node* above = At->Parent(); above; above = above->Parent()) {
        if (!above->Name.empty()) path.insert(0, above->Name + '/');
    }
    return path;
}

bool Sight::CanBeTapped() const {
    const Node* hit = Widgets::Instance().HitAt(Area.Center());
    // World objects lie beneath the widgets, so any widget hit at this point covers them.
    if (TapAreaOf(*At)) return !hit;
    const Touchable* target = hit ? hit->GetAbove<Touchable>() : nullptr;
    if (!target || !target->IsInteractable()) return false;
    // The name may be the button's own, its label's, or that of something that holds it.
    const auto holds = [](const Node* outer, const Node* inner) {
        while (inner && inner != outer) inner = inner->Parent();
        return inner != nullptr;
    };
    // A node with a Touchable must be the target itself. Otherwise the target may lie inside the
    // node or around it, but one around it that clips its children does not count as their button.
    return At->Get<Touchable>()
               ? target == At->Get<Touchable>()
               : holds(At, &target->GetNode()) || (holds(&target->GetNode(), At) && !target->GetNode().ClipsChildren);
}

bool Sight::ActsOnTap() const {
    return (At->Get<Touchable>() || TapAreaOf(*At)) && CanBeTapped();
}

bool Sight::IsWorthListing() const {
    return IsWidget || TapAreaOf(*At);
}

std::vector<Sight> LookAround() {
    return SurveyLayers({});
}

std::optional<Sight> FindSight(std::string_view name) {
    int skip = 0;
    if (const size_t bracket = name.rfind('['); bracket != std::string_view::npos && name.ends_with(']')) {
        // "btn[2]" skips two matches and takes the third. An index that is not a number becomes
        // -1, which never counts down to 0, so nothing is found.
        skip = ParseNumber<int>(name.substr(bracket + 1, name.size() - bracket - 2)).value_or(-1);
        name = name.substr(0, bracket);
    }
    std::vector<std::string_view> above = Split(name, '/');
    if (above.empty()) return std::nullopt;
    const std::string_view last = above.back();
    above.pop_back();
    for (const Sight& sight : SurveyLayers(last)) {
        // The names above are tested first, so that only full matches use up the count.
        if (LiesUnder(*sight.At, above) && skip-- == 0) return sight;
    }
    return std::nullopt;
}
