/*
 * Turns the scene's nodes into drawing on a DrawList, in two ways. World layers are flattened by
 * Collect into spots and matching ranks, and the ranks are sorted and painted in order, with the
 * lights applied where the unlit orders begin. Canvases and groups go through PaintTree instead,
 * each node before its children. Both ways carry transform, shade and grey down through Enter, and
 * leave out a hidden child with everything beneath it.
 */
#include "engine/render/ScenePainter.h"

#include <algorithm>
#include <bit>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float WORLD_UNIT = 1 / CANVAS_UNITS_PER_WORLD_UNIT;
constexpr size_t USUAL_THINGS = 2048;

bool Shows(const Node& node) {
    return node.IsActive() && node.Alpha > 0;
}

}  // namespace

Affine ViewOf(Vec2 center, float size, const Rect& viewport) {
    const float pixelsPerUnit = viewport.Size().y / (2 * size);
    // A viewport 1000 pixels high with size 5 gives 100 pixels per unit, and the origin is set so
    // that `center` lands on the viewport's middle.
    return Affine::From(viewport.Center() - center * pixelsPerUnit, 0, Vec2{pixelsPerUnit});
}

void ScenePainter::PaintScene() {
    const Camera* camera = Display::Instance().MainCamera();
    Affine view = camera ? camera->View(_list.Clip) : Affine{};
    // While a finger pans, the world is drawn moved by whole pixels, so that what stands still is the last frame's
    // picture moved.
    const bool pans = camera && camera->IsPanning && Display::Instance().MayPan();
    // Saved first, since BeginWorld still needs the real origin once a pan has zeroed the view's.
    const Vec2 origin = view.Origin;
    if (pans) view.Origin = Vec2{0};
    const auto paintWorld = [&](auto paint) {
        _list.BeginWorld(origin, pans);
        paint();
        _list.EndWorld();
    };
    if (camera) paintWorld([&] { PaintWorld(view); });
    for (const Node* layer : Scene::Instance().Layers()) {
        if (layer->Space == Node::eSpace::Screen) PaintTree(Enter(*layer, {nullptr, {}, WHITE, 1}));
        if (layer->Space == Node::eSpace::WorldCanvas && camera) {
            paintWorld([&] { PaintTree(Enter(*layer, {nullptr, view, WHITE, 1})); });
        }
    }
}

void ScenePainter::PaintWorld(const Affine& view) {
    // Neither list is emptied here, so a painter serves one call: a second would paint the first's
    // things again.
    _spots.reserve(USUAL_THINGS);
    _ranks.reserve(USUAL_THINGS);
    for (const Node* layer : Scene::Instance().Layers()) {
        if (layer->Space == Node::eSpace::Inherited) Collect(Enter(*layer, {nullptr, view, WHITE, WORLD_UNIT}), 0);
    }
    std::ranges::sort(_ranks);

    const auto paint = [this](auto first, auto end) {
        for (; first != end; ++first) {
            const Spot& spot = _spots[first->Index];
            spot.At->IsGroup ? PaintTree(spot) : PaintOwn(spot);
        }
    };
    // Order reads the key's upper half, so it rises along the sorted ranks; a thing exactly at
    // UNLIT_ORDER is painted after the lights.
    const auto unlit = std::ranges::lower_bound(_ranks, Camera::UNLIT_ORDER, {}, &Rank::Order);
    const Camera* camera = Display::Instance().MainCamera();
    paint(_ranks.begin(), unlit);
    _list.ApplyLights(camera ? camera->Ambient : WHITE);
    paint(unlit, _ranks.end());
}

void ScenePainter::PaintTown(const Affine& view) {
    PaintWorld(view);
    for (const Node* layer : Scene::Instance().Layers()) {
        if (layer->Space == Node::eSpace::WorldCanvas) PaintTree(Enter(*layer, {nullptr, view, WHITE, 1}));
    }
}

// One number holds order and height, so that sorting thousands of things a frame compares little.
ScenePainter::Rank::Rank(int order, float y, unsigned index) : Index(index) {
    const auto bits = std::bit_cast<std::uint32_t>(y);
    // Floats as unsigned numbers that rise with them, turned round so that the highest comes first.
    const std::uint32_t rising = bits & 0x8000'0000 ? ~bits : bits | 0x8000'0000;
    // Flipping the sign bit puts negative orders first: -1 becomes 0x7FFFFFFF, 0 becomes
    // 0x80000000. Within one order, y = 2 gives a lower half of 0x3FFFFFFF and y = 1 gives
    // 0x407FFFFF.
    Key = std::uint64_t{static_cast<std::uint32_t>(order) ^ 0x8000'0000} << 32 | ~rising;
}

int ScenePainter::Rank::Order() const {
    return static_cast<int>(static_cast<std::uint32_t>(Key >> 32) ^ 0x8000'0000);
}

ScenePainter::Spot ScenePainter::Enter(const Node& node, const Spot& parent) {
    Color shade = parent.Shade * node.Shade;
    shade.A *= node.Alpha;
    return {&node, parent.Transform * node.LocalTransform(), shade,
            node.Space == Node::eSpace::Inherited ? parent.Unit : 1, std::max(parent.Grey, node.Grey)};
}

void ScenePainter::Collect(const Spot& spot, int order) {
    const Node& node = *spot.At;
    order += node.Order;
    if (node.IsGroup || node.Look()) {
        // Must come before the push, as size() is the slot the spot is about to take.
        _ranks.emplace_back(order, spot.Transform.Origin.y, static_cast<unsigned>(_spots.size()));
        _spots.push_back(spot);
    }
    // A group's children get no ranks: PaintTree draws them at the group's place, so nothing
    // outside sorts between them.
    if (node.IsGroup) return;
    for (const auto& child : node.Children()) {
        if (Shows(*child)) Collect(Enter(*child, spot), order);
    }
}

void ScenePainter::PaintOwn(const Spot& spot) {
    Painter painter{_list, spot.Transform, spot.Shade, spot.Unit, spot.Grey};
    spot.At->Look()->Draw(painter);
}

void ScenePainter::PaintTree(Spot spot) {
    const Node& node = *spot.At;
    if (node.Look()) PaintOwn(spot);
    const Rect outer = _list.Clip;
    if (node.ClipsChildren) _list.Clip = outer.Intersection(spot.Transform * node.LocalRect());
    for (const auto& child : node.Children()) {
        if (Shows(*child) && !_list.Clip.IsEmpty()) PaintTree(Enter(*child, spot));
    }
    _list.Clip = outer;
}
