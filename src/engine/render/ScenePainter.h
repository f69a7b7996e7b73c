#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class DrawList;
class Node;

/// From world units to the pixels of a viewport that shows `size` units above and below `center`.
Affine ViewOf(Vec2 center, float size, const Rect& viewport);

/// Walks the scene in drawing order: the sorted world, its light, then the canvases.
class ScenePainter {
public:
    explicit ScenePainter(DrawList& list) : _list(list) {}

    void PaintScene();
    /// Every layer that is not a canvas.
    void PaintWorld(const Affine& view);
    /// What the town's camera sees: the world, and the canvases that stand in it.
    void PaintTown(const Affine& view);

private:
    /// A node as the walk finds it.
    struct Spot {
        const Node* At{};
        Affine Transform;
        Color Shade;
        float Unit = 0;
        float Grey = 0;
    };

    /// Sorts by order, then from the highest y down, then in tree order.
    struct Rank {
        std::uint64_t Key;
        unsigned Index;

        Rank(int order, float y, unsigned index);
        int Order() const;
        auto operator<=>(const Rank&) const = default;
    };

    static Spot Enter(const Node& node, const Spot& parent);
    void Collect(const Spot& spot, int order);
    void PaintOwn(const Spot& spot);
    void PaintTree(Spot spot);

    DrawList& _list;
    std::vector<Spot> _spots;
    std::vector<Rank> _ranks;
};
