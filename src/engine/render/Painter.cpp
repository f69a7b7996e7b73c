#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace {

void Put(Painter& painter, Texture* texture, const Rect& uv, Affine place, const Paint& paint) {
    Quad quad{place, uv};
    quad.Effects = {ToByte(paint.Flash), ToByte(paint.Shine), ToByte(paint.Dissolve)};
    quad.Kind = !texture ? Quad::eKind::Plain : paint.IsAdditive ? Quad::eKind::Additive : Quad::eKind::Picture;
    painter.List.Add(quad, texture, paint.Tint * painter.Shade);
}

}  // namespace

void Painter::Draw(const Sprite& sprite, const Affine& place, const Paint& paint) {
    Put(*this, sprite.Page, sprite.Uv, Transform * place * Cover(sprite.Bounds, paint.Lean), paint);
}

void Painter::Draw(Texture* texture, const Rect& uv, const Rect& rect, const Paint& paint) {
    Put(*this, texture, uv, Transform * Cover(rect, paint.Lean), paint);
}

bool Painter::IsVisible(const Rect& rect) const {
    return List.Clip.Overlaps(Transform * rect);
}
