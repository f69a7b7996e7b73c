#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class DrawList;
struct Sprite;
struct Texture;

/// How a picture is coloured.
struct Paint {
    Color Tint;
    /// Each from 0 to 1: towards white; where a gleam has got to; how much has crumbled away.
    float Flash = 0;
    float Shine = 0;
    float Dissolve = 0;
    /// How far the top leans sideways, as a share of the height.
    float Lean = 0;
    bool IsAdditive = false;
};

/// What a Drawable draws with.
class Painter {
public:
    DrawList& List;
    /// From the node's space to screen pixels.
    Affine Transform;
    /// The alpha and shade of the node and all above it.
    Color Shade;
    /// The size of a canvas unit in the node's space: 1 on a canvas, 1/60 in the world.
    float Unit = 1;
    /// How much colour the node and all above it take away, from 0 to 1.
    float Grey = 0;

    /// A colour of the node's own, as the node and those above it shade it.
    Color Shaded(Color own) const;

    /// A whole sprite. `place` maps its canvas units, about its pivot, into the node's space.
    void Draw(const Sprite& sprite, const Affine& place, const Paint& paint);
    /// The part `uv` of a texture over a rectangle of the node's space, of which only the share `part` is drawn.
    void Draw(Texture* texture, const Rect& uv, const Rect& rect, const Paint& paint,
              const Rect& part = {Vec2{0}, Vec2{1}});
    /// Whether any of this rectangle of the node's space shows.
    bool IsVisible(const Rect& rect) const;
};
