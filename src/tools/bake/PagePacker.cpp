/*
 * Places rectangles on a page by keeping a list of empty ones, which may overlap each other. Place
 * picks a spot and hands it to Occupy, which cuts it out of each empty rectangle it touches, so
 * later calls cannot be given the same pixels.
 */
#include "tools/bake/PagePacker.h"

#include <algorithm>
#include <functional>
#include <tuple>

bool PageRect::Overlaps(const PageRect& other) const {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
}

bool PageRect::Contains(const PageRect& other) const {
    return x <= other.x && y <= other.y && other.Right() <= Right() && other.Bottom() <= Bottom();
}

std::optional<PageRect> PagePacker::Place(int width, int height) {
    std::optional<PageRect> best;
    for (const PageRect& room : _empty) {
        if (room.width < width || room.height < height) continue;
        // The topmost room wins, then the leftmost, and its top left corner is used.
        if (!best || std::tie(room.y, room.x) < std::tie(best->y, best->x)) best = {room.x, room.y, width, height};
    }
    if (best) Occupy(*best);
    return best;
}

void PagePacker::Occupy(const PageRect& used) {
    std::vector<PageRect> pieces;
    for (const PageRect& room : _empty) {
        if (!room.Overlaps(used)) continue;
        // The four pieces are left, right, above and below, each at the room's full height or
        // width. Using 30 by 20 at the corner of an empty 100 by 100 page leaves {30, 0, 70, 100}
        // and {0, 20, 100, 80}; the other two have no area and are dropped.
        pieces.push_back({room.x, room.y, used.x - room.x, room.height});
        pieces.push_back({used.Right(), room.y, room.Right() - used.Right(), room.height});
        pieces.push_back({room.x, room.y, room.width, used.y - room.y});
        pieces.push_back({room.x, used.Bottom(), room.width, room.Bottom() - used.Bottom()});
    }
    std::erase_if(_empty, [&](const PageRect& room) { return room.Overlaps(used); });
    std::erase_if(pieces, [](const PageRect& piece) { return piece.width <= 0 || piece.height <= 0; });

    // Largest first, so that a piece inside another always meets it.
    std::ranges::stable_sort(pieces, std::greater{}, [](const PageRect& piece) { return piece.width * piece.height; });
    for (const PageRect& piece : pieces) {
        const auto holdsPiece = [&](const PageRect& room) { return room.Contains(piece); };
        if (std::ranges::none_of(_empty, holdsPiece)) _empty.push_back(piece);
    }
}
