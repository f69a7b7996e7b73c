#include "engine/render/DrawList.h"

void DrawList::Begin(const Rect& screen) {
    Clip = screen;
    Quads.clear();
    Calls.clear();
    _lights.clear();
}

void DrawList::Add(Quad quad, Texture* texture, Color tint) {
    if (tint.A <= 0 || !Clip.Overlaps(quad.Place * Rect{Vec2{0}, Vec2{1}})) return;
    quad.Tint = {ToByte(tint.R), ToByte(tint.G), ToByte(tint.B), ToByte(tint.A)};
    if (quad.Kind == Quad::eKind::Light) return _lights.push_back(quad);

    const eShader shader = ShaderFor(quad);
    if (shader == eShader::Plain) texture = nullptr;
    if (Calls.empty() || Calls.back().IsLighting || Calls.back().Clip != Clip || Calls.back().Shader != shader ||
        Calls.back().Textures[0] != texture)
        Calls.push_back({.First = Quads.size(), .Clip = Clip, .Textures = {texture}, .Shader = shader});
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
        Calls.push_back({Quads.size(), _lights.size(), Clip, {}, true, ambient, eShader::Light});
        Quads.insert(Quads.end(), _lights.begin(), _lights.end());
    }
    _lights.clear();
}
