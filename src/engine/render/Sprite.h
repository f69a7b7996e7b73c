#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Box.h"

struct Texture;

/// Art is drawn in canvas units; the world counts in sixties of them.
inline constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 60;

/// One picture on an atlas page.
struct Sprite {
    /// Such as "theme/frame". Throws when there is none of this name.
    static const Sprite* Get(std::string_view name);
    /// Null when there is none.
    static const Sprite* Find(std::string_view name);

    std::string Name;
    Texture* Page{};
    /// Min is the texture coordinate of the bottom left corner, Max of the top right.
    Rect Uv;
    /// In canvas units about the pivot, y up.
    Rect Bounds;
    Edges Slice;
    /// The share of Bounds that has anything in it, from (0, 0) at the bottom left to (1, 1) at the top right: the page
    /// holds only this part, so nothing else of Uv may be drawn.
    Rect Drawn{Vec2{0}, Vec2{1}};
    /// A share as Drawn is where every level of the page is opaque, so that no sample taken inside it sees through;
    /// empty when there is none.
    Rect Opaque;
    /// Shares as Drawn is, that cover all it draws when it is mostly clear inside; none when Drawn is drawn whole.
    std::vector<Rect> Pieces;

    /// Calls `draw` with each share to be drawn of those inside `shown`, for a sprite drawn through `place`: its pieces
    /// when it stands square to the screen, where their edges meet exactly, else its drawn part.
    template <typename Draw>
    void EachPart(const Rect& shown, const Affine& place, const Draw& draw) const {
        const bool square = place.X.y == 0 && place.Y.x == 0;
        for (const Rect& piece : square && !Pieces.empty() ? std::span(Pieces) : std::span(&Drawn, 1)) {
            const Rect part = piece.Intersection(shown);
            if (!part.IsEmpty()) draw(part);
        }
    }
};

bool ParseAttribute(std::string_view text, const Sprite*& sprite);
