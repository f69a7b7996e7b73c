#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

/// Keeps what stood still over the last frames drawn in a texture, so that a frame copies that and draws again only
/// what moved and whatever lies over it.
///
/// While a finger pans, the texture follows the world: it holds the world's tiles each where the world's pixels fall
/// on a grid that wraps round, so that a pan moves only where the copy reads from, and the tiles that come into view
/// are drawn where those that went out of it were.
///
/// Quads go on with premultiplied "over" and the light multiplies what lies under it, pixel by pixel, so each pixel
/// depends only on the steps that touch it, in their order. The screen is cut into tiles; in each, the steps before
/// the first that changed are kept, and the rest are drawn over the copy. A depth test against each tile's first
/// changed step splits a quad between the two, so that each pixel gets the same steps in the same order as when the
/// whole list is drawn, and the same colour to the bit.
class StillCache {
public:
    /// Screen pixels, y up, as a scissor takes them.
    struct Box {
        glm::ivec2 Min{0};
        glm::ivec2 Max{0};

        bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
        Box Intersection(const Box& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
        bool operator==(const Box&) const = default;
    };

    /// Draws the list's quads [First, First + Count) of a call, or for a call of lights its light, inside the box;
    /// or with no call clears the box to the background. What the list places on the screen is drawn moved by
    /// `Move`, where the box is.
    struct Step {
        static constexpr std::size_t CLEAR = SIZE_MAX;
        std::size_t Call = CLEAR;
        std::size_t First = 0;
        std::size_t Count = 0;
        Box Scissor;
        glm::ivec2 Move{0};
    };

    /// A part of the screen, copied from the cache's picture at its pixels moved by `Move`.
    struct Copy {
        Box Screen;
        glm::ivec2 Move{0};
    };

    /// Of a tile whose steps are not all kept, the depth of its first step drawn live.
    struct TileDepth {
        Box Tile;
        float Depth;
    };

    /// More quads than this and depths too close for a 16-bit depth buffer: such a list is drawn whole.
    static constexpr std::size_t MOST_QUADS = 4000;

    struct Plan {
        /// Into the cache, where each step passes the depth test "less".
        std::vector<Step> Redraw;
        /// Over the copy of the cache, where each step passes "greater".
        std::vector<Step> Live;
        /// On the screen, for the live steps, where every other tile has depth 1.
        std::vector<TileDepth> Depths;
        /// In the cache's picture, for the redrawn steps: every tile that they are drawn over, and only those.
        std::vector<TileDepth> HeldDepths;
        std::vector<Copy> Copies;
        /// Of the copies, the parts that the redraw changes: all that a copy made ahead of the plan must take again.
        std::vector<Copy> Redrawn;
        /// Of the cache's picture: the screen and a tile more each way, so that it can hold every tile that shows
        /// part of the screen.
        glm::ivec2 Size{0};
        /// The list's quad N is at depth `(2N + 2) * DepthStep`, and a call of lights at `(2N + 1) * DepthStep`, where
        /// N is its first light: just before the quads that follow it.
        float DepthStep = 0;
    };

    using CallTextures = std::array<Texture*, DrawList::TEXTURE_SLOTS>;

    static constexpr int TILE = 32;
    /// How many frames a quad must stay the same before it is kept: sooner, and what only pauses is drawn into the
    /// cache and out again.
    static constexpr int FRAMES_TO_SETTLE = 12;
    /// The share of tiles that must keep something for the cache to be used.
    static constexpr float LEAST_KEPT = 0.2f;
    /// How far round a light its pool reaches on the coarse light map, in pixels.
    static constexpr int LIGHT_REACH = 24;

    /// What to draw this frame, or null to draw the list whole. `textures` are what each call of the list draws with.
    const Plan* Prepare(const DrawList& list, std::span<const CallTextures> textures, glm::ivec2 size);
    /// The copies that the list's plan will make, from the cache's picture as it stands, before the plan is made; none
    /// if the picture is not of that size. What the plan then redraws is in its `Redrawn`.
    std::vector<Copy> CopiesAhead(const DrawList& list, glm::ivec2 size);
    /// What the texture shows has changed, so that what was drawn with it is drawn again.
    void Changed(const Texture& texture);
    /// The scissor of a clip, as the renderer rounds it.
    static Box ScissorOf(const Rect& clip);

    /// The cache's own picture, for the renderer to draw into.
    Texture Picture;

private:
    struct Tiles {
        glm::ivec2 Min{0};
        glm::ivec2 Max{0};

        bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
        bool Overlaps(const Tiles& other) const {
            return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
        }
        Tiles Intersection(const Tiles& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    };
    /// A step of the frame: one of the list's quads, or a call of lights.
    struct Op {
        std::size_t Call;
        /// The quad in the list, or the call of lights' place among those of the frame.
        std::size_t Index;
        /// Where it comes in drawing order, as its depth counts.
        std::size_t Place;
        Tiles Covers;
        std::uint64_t Key;
        bool IsLight;
        bool HasSettled;
        bool IsLive = false;
        bool IsKept = false;
    };

    /// Where the list places the screen's tiles in the world, and so on the cache's picture.
    void Place(const DrawList& list);
    /// From the cache's picture, over the tiles that show part of the screen.
    std::vector<Copy> CopiesOf(const Tiles& tiles) const;
    /// Of a rectangle on the screen.
    Tiles TilesOf(const Rect& rect) const;
    /// On the screen, inside it.
    Box BoxOf(const Tiles& tiles) const;
    /// Tiles are counted from the one that holds the screen's bottom left corner.
    std::size_t TileAt(int x, int y) const { return std::size_t(y) * _tiles.x + x; }
    /// The tile of the cache's picture that holds that tile.
    std::size_t HeldAt(int x, int y) const;
    /// Cuts tiles into pieces that each lie in one piece of the cache's picture, and how each is moved there.
    std::vector<std::pair<Tiles, glm::ivec2>> Held(const Tiles& tiles) const;
    bool HasSettled(std::uint64_t key);
    std::uint64_t TextureKey(const Texture* texture) const;
    /// Works out the light of each tile that a call of lights reaches.
    void Light(const DrawList& list, const Op& op);
    /// Of a call's quad, what it draws and how.
    std::uint64_t QuadKey(std::uint64_t callKey, const Quad& quad, const CallTextures& textures) const;
    /// Cuts the marked tiles inside `within` into boxes, as few as rows of runs allow.
    std::vector<Tiles> Cut(const std::vector<std::uint8_t>& marks, const Tiles& within, int gap) const;
    void AddRedraw(const DrawList& list, const Tiles& area);
    /// Just before the step at that place.
    float DepthOf(std::size_t place) const;
    static void AddDepth(std::vector<TileDepth>& depths, const Box& tile, float depth);

    Plan _plan;
    glm::ivec2 _size{0};
    glm::ivec2 _tiles{0};
    /// How far the world's pixels are moved on the screen, in a panned list, else none.
    glm::ivec2 _pan{0};
    /// Of the tile at the screen's bottom left: which tile of the world it is, counted as if nothing had panned,
    /// and where its corner is on the screen.
    glm::ivec2 _first{0};
    glm::ivec2 _corner{0};
    std::vector<Op> _ops;
    /// Of each tile, what the cache holds, and what it should hold.
    std::vector<std::uint64_t> _held;
    std::vector<std::uint64_t> _wanted;
    /// Of each tile, the place of the first step drawn live, or SIZE_MAX.
    std::vector<std::size_t> _firstLive;
    /// Of each call of lights in the frame, the light of each tile, and whether that has settled.
    std::vector<std::vector<std::uint64_t>> _lightKeys;
    std::vector<std::vector<std::uint8_t>> _lightSettled;
    /// For how many frames running each quad or light has been seen.
    std::unordered_map<std::uint64_t, int> _seen;
    std::unordered_map<std::uint64_t, int> _seenBefore;
    /// Of what had settled and then was not drawn, as the town that a pan takes out of view and back: the frame it
    /// went, for as long as it is remembered. It has settled again once drawn the same.
    std::unordered_map<std::uint64_t, std::uint64_t> _gone;
    std::uint64_t _frame = 0;
    static constexpr std::uint64_t FRAMES_REMEMBERED = 600;
    std::unordered_map<const Texture*, std::uint64_t> _versions;
};
