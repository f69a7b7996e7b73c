/*
 * Turns sprites and textured rectangles into quads on the draw list. Both Draw overloads work out
 * the place on the screen, and Put packs the paint's effects, the greying and the shaded tint into
 * the quad.
 */
#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace {

void Put(Painter& painter, Texture* texture, const Rect& uv, Affine place, const Paint& paint, const Rect& part) {
    Quad quad{place, uv};
    quad.Part = part;
    quad.Effects = {ToByte(paint.Flash), ToByte(paint.Shine), ToByte(paint.Dissolve), ToByte(painter.Grey)};
    // Without a texture the quad is plain, even if the paint is additive.
    quad.Kind = !texture ? Quad::eKind::Plain : paint.IsAdditive ? Quad::eKind::Additive : Quad::eKind::Picture;
    painter.List.Add(quad, texture, painter.Shaded(paint.Tint));
}

}  // namespace

void Painter::Draw(const Sprite& sprite, const Affine& place, const Paint& paint) {
    const Affine whole = Transform * place * Cover(sprite.Bounds, paint.Lean);
    // The parts share one place and one Uv; only the share drawn differs.
    sprite.EachPart({Vec2{0}, Vec2{1}}, whole,
                    [&](const Rect& part) { Put(*this, sprite.Page, sprite.Uv, whole, paint, part); });
}

void Painter::Draw(Texture* texture, const Rect& uv, const Rect& rect, const Paint& paint, const Rect& part) {
    Put(*this, texture, uv, Transform * Cover(rect, paint.Lean), paint, part);
}

Color Painter::Shaded(Color own) const {
    const Color shaded = own * Shade;
    // The shader takes the colour out of a picture's pixels; this takes it out of the tint.
    const float light = 0.3f * shaded.R + 0.59f * shaded.G + 0.11f * shaded.B;
    // Alpha is kept. Opaque red at a Grey of 0.5 becomes 0.65, 0.15, 0.15.
    return Lerp(shaded, {light, light, light, shaded.A}, Grey);
}

bool Painter::IsVisible(const Rect& rect) const {
    return List.Seen().Overlaps(Transform * rect);
}
