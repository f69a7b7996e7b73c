#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Services.h"
#include "engine/render/Texture.h"

/// The game's typeface and its fallback, and an atlas of their glyphs as distance fields.
class Fonts final : public Service<Fonts> {
public:
    /// Lengths are in ems.
    struct Shaped {
        unsigned Glyph;
        float Advance;
        char32_t Character;
    };

    struct Glyph {
        /// About the pen, in ems.
        Rect Bounds;
        Rect Uv;
    };

    /// The field is 0.5 on a glyph's edge and falls to 0 this many ems outside it.
    static constexpr float SPREAD = 1.f / 6;

    Fonts();
    ~Fonts();

    std::vector<Shaped> Shape(std::u32string_view text);
    Glyph Get(unsigned glyph);
    Texture& Page() { return _page; }

private:
    struct Faces;

    size_t FaceFor(char32_t character);
    Glyph Rasterise(unsigned glyph);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, size_t> _faceOf;
    std::unordered_map<unsigned, Glyph> _glyphs;
    Texture _page;
    glm::ivec2 _pen{0};
    int _shelfEnd = 0;
};
