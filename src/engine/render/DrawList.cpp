#include "engine/render/DrawList.h"

void DrawList::Begin(const Rect& screen) {
    Clip = screen;
    Quads.clear();
    Calls.clear();
    _lights.clear();
}

void DrawList::Add(Quad quad, Texture* texture, Color tint) {
    if (tint.A <= 0 || quad.Part.IsEmpty() || !Clip.Overlaps(quad.Place * quad.Part)) return;
    quad.Tint = {ToByte(tint.R), ToByte(tint.G), ToByte(tint.B), ToByte(tint.A)};
    if (quad.Kind == Quad::eKind::Light) return _lights.push_back(quad);

    if (Calls.empty() || Calls.back().IsLighting || Calls.back().Clip != Clip) Calls.push_back({Quads.size(), 0, Clip});
    if (texture) quad.TextureSlot = SlotFor(texture);
    Quads.push_back(quad);
    ++Calls.back().Count;
}

std::uint8_t DrawList::SlotFor(Texture* texture) {
    auto& textures = Calls.back().Textures;
    for (std::uint8_t slot = 0; slot < TEXTURE_SLOTS; ++slot) {
        if (!textures[slot]) textures[slot] = texture;
        if (textures[slot] == texture) return slot;
    }
    Calls.push_back({Quads.size(), 0, Clip, {texture}});
    return 0;
}

void DrawList::ApplyLights(Color ambient) {
    if (ambient != WHITE) {
        Calls.push_back({Quads.size(), _lights.size(), Clip, {}, true, ambient});
        Quads.insert(Quads.end(), _lights.begin(), _lights.end());
    }
    _lights.clear();
}
