#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

namespace {

/// Texels a pixel, up to which a page's first level is what its mipmapping picks anyway: with the shader's bias of
/// -0.4, a level of detail of 0.4, a tenth short of where the next level begins, for the renderer's rounding.
constexpr float MOST_TEXELS_FOR_FIRST_LEVEL = 1.74f;

/// Whether every pixel of the quad would sample the page's first level.
bool IsOnFirstLevel(const Quad& quad, const Texture* texture) {
    if (!texture || texture->File.empty()) return true;
    const Affine& place = quad.Place;
    const float determinant = place.X.x * place.Y.y - place.X.y * place.Y.x;
    if (std::abs(determinant) < 1e-6f) return false;
    // The quad's corner, then its texels, as the pixel steps along x and along y.
    const Vec2 texels = glm::abs(quad.Uv.Size()) * Vec2(texture->Size);
    const Vec2 alongX = texels * Vec2{place.Y.y, -place.X.y} / determinant;
    const Vec2 alongY = texels * Vec2{-place.Y.x, place.X.x} / determinant;
    return std::max(glm::length(alongX), glm::length(alongY)) <= MOST_TEXELS_FOR_FIRST_LEVEL;
}

}  // namespace

void DrawList::Begin(const Rect& screen) {
    Clip = screen;
    Quads.clear();
    Calls.clear();
    _lights.clear();
    IsPanned = _isWorld = false;
    Pan = glm::ivec2{0};
    WorldOrigin = Vec2{0};
}

void DrawList::BeginWorld(Vec2 origin, bool isPanned) {
    _isWorld = true;
    IsPanned = isPanned;
    WorldOrigin = origin;
    if (!isPanned) return;
    Pan = glm::ivec2(glm::round(origin));
    WorldOrigin = Vec2(Pan);
    // The clip goes where the quads are placed.
    Clip = {Clip.Min - WorldOrigin, Clip.Max - WorldOrigin};
}

void DrawList::EndWorld() {
    _isWorld = false;
    if (IsPanned) Clip = {Clip.Min + WorldOrigin, Clip.Max + WorldOrigin};
}

void DrawList::Add(Quad quad, Texture* texture, Color tint) {
    if (tint.A <= 0 || quad.Part.IsEmpty() || !Seen().Overlaps(quad.Place * quad.Part)) return;
    quad.Tint = {ToByte(tint.R), ToByte(tint.G), ToByte(tint.B), ToByte(tint.A)};
    if (quad.Kind == Quad::eKind::Light) return _lights.push_back(quad);

    const eShader shader = ShaderFor(quad);
    if (shader == eShader::Plain) texture = nullptr;
    const bool mipmapped = !IsOnFirstLevel(quad, texture);
    // A call's clip is on the screen, where the scissor cuts.
    const Rect clip = _isWorld && IsPanned ? Rect{Clip.Min + WorldOrigin, Clip.Max + WorldOrigin} : Clip;
    if (Calls.empty() || Calls.back().IsLighting || Calls.back().Clip != clip || Calls.back().Shader != shader ||
        Calls.back().Textures[0] != texture || Calls.back().IsMipmapped != mipmapped ||
        Calls.back().IsWorld != _isWorld)
        Calls.push_back({.First = Quads.size(),
                         .Clip = clip,
                         .Textures = {texture},
                         .Shader = shader,
                         .IsMipmapped = mipmapped,
                         .IsWorld = _isWorld});
    Quads.push_back(quad);
    ++Calls.back().Count;
}

DrawList::eShader DrawList::ShaderFor(const Quad& quad) {
    switch (quad.Kind) {
        case Quad::eKind::Plain: return eShader::Plain;
        case Quad::eKind::Glyph: return eShader::Glyph;
        case Quad::eKind::Light: return eShader::Light;
        case Quad::eKind::Dial: return eShader::Dial;
        case Quad::eKind::Picture:
        case Quad::eKind::Additive: break;
    }
    return quad.Effects == std::array<std::uint8_t, 4>{} ? eShader::Picture : eShader::Effects;
}

void DrawList::ApplyLights(Color ambient) {
    if (ambient != WHITE) {
        const Rect clip = _isWorld && IsPanned ? Rect{Clip.Min + WorldOrigin, Clip.Max + WorldOrigin} : Clip;
        Calls.push_back({.First = Quads.size(),
                         .Count = _lights.size(),
                         .Clip = clip,
                         .IsLighting = true,
                         .Ambient = ambient,
                         .Shader = eShader::Light,
                         .IsWorld = _isWorld});
        Quads.insert(Quads.end(), _lights.begin(), _lights.end());
    }
    _lights.clear();
}
