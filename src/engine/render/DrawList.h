#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct Sprite;
struct Texture;

/// One parallelogram on the screen, as the shader reads it.
struct Quad {
    enum class eKind : std::uint8_t { Picture, Additive, Plain, Glyph, Light, Dial };

    /// Maps the unit square to screen pixels.
    Affine Place;
    Rect Uv;
    std::array<std::uint8_t, 4> Tint{};
    /// A picture's flash, shine, dissolve and greyness; a dial's greyness first and its sweep last; a glyph's edge.
    std::array<std::uint8_t, 4> Effects{};
    eKind Kind = eKind::Picture;
    /// The share of the unit square that is drawn: a picture's clear margins are left out, while its effects and
    /// texture coordinates still go by the whole square.
    Rect Part{Vec2{0}, Vec2{1}};
};

/// A frame's quads, cut into as few draw calls as their textures, shaders and clipping allow.
class DrawList {
public:
    /// One page a call: the software renderer pays for every fetch that a shader could make, taken or not.
    static constexpr size_t TEXTURE_SLOTS = 1;
    /// In pixels.
    static constexpr float PAN_MARGIN = 256;

    /// A fragment shader of its own for each kind of quad, since every branch of one costs every pixel.
    enum class eShader : std::uint8_t { Picture, Effects, Plain, Glyph, Dial, Light };

    struct Call {
        size_t First = 0;
        size_t Count = 0;
        Rect Clip;
        std::array<Texture*, TEXTURE_SLOTS> Textures{};
        /// A call of lights multiplies what lies beneath by this colour plus the lights.
        bool IsLighting = false;
        Color Ambient;
        eShader Shader = eShader::Picture;
        /// Whether some quad is drawn small enough to want its page's smaller levels. If none is, the first level
        /// alone is sampled, which is cheaper.
        bool IsMipmapped = false;
        /// Its quads move with the view: in a panned list they are placed as if it had not moved, and drawn moved
        /// by `Pan`.
        bool IsWorld = false;
    };

    void Begin(const Rect& screen);
    /// What is added from now until `EndWorld` moves with the view, whose (0, 0) is at `origin` on the screen. While
    /// a finger pans, it is placed as if that were (0, 0) and drawn moved by `origin`, rounded to whole pixels: what
    /// stood still is then the same picture moved, to the bit.
    void BeginWorld(Vec2 origin, bool isPanned);
    void EndWorld();
    /// What is added is left out unless it overlaps this: the clip, and while a finger pans the world, a margin
    /// round it, so that what comes into view has been seen standing still before it does.
    Rect Seen() const { return _isWorld && IsPanned ? Clip.Grown(Vec2{PAN_MARGIN}) : Clip; }
    /// Leaves out a quad that would not show.
    void Add(Quad quad, Texture* texture, Color tint);
    /// Lights everything so far, inside the clip, by the lights added since the last time.
    void ApplyLights(Color ambient);

    Rect Clip;
    std::vector<Quad> Quads;
    std::vector<Call> Calls;
    /// Whether the list was made while a finger pans: it is then drawn so that a quad moved by whole pixels lands on
    /// its pixels moved, and its world calls are drawn moved by `Pan`. The light maps of its calls of lights follow
    /// what they light by whole texels.
    bool IsPanned = false;
    glm::ivec2 Pan{0};
    /// Where the world's (0, 0) was on the screen, as its quads are placed: `Pan`, or, in a list that is not panned,
    /// where the view put it.
    Vec2 WorldOrigin{0};

private:
    static eShader ShaderFor(const Quad& quad);

    std::vector<Quad> _lights;
    bool _isWorld = false;
};

inline std::uint8_t ToByte(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped, so never negative, and quicker than lround per vertex
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
}

/// Maps the unit square onto a rectangle whose top may lean sideways.
inline Affine Cover(const Rect& rect, float lean = 0) {
    const Vec2 size = rect.Size();
    return {{size.x, 0}, {lean * size.y, size.y}, rect.Min};
}
