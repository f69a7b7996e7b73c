/*
 * Draws a sprite, or a plain colour without one, in its node's rectangle: fitted, covering, sliced
 * in nine, tiled or as a dial. `Draw` settles the area, paint and mode, then gives the sprite to a
 * cutter that trims each piece to the shown part and cuts its texture coordinates to match. The
 * fill amount and the overflow of a covering picture thus need no handling in the separate modes.
 * A radial fill bypasses the cutter and adds one quad itself.
 */
#include "engine/render/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Element.h"

REGISTER_COMPONENT(Image);

namespace {

constexpr float SWAY_RADIANS_PER_SECOND = 1.3f;

/// Draws the parts of one picture, leaving out whatever lies beyond `Shown`.
struct Cutter {
    /// `part` is a share of the sprite, from (0, 0) to (1, 1).
    void Draw(const Rect& rect, const Rect& part) const {
        const Rect cut = rect.Intersection(Shown);
        if (cut.IsEmpty()) return;
        // For a whole sprite drawn from 0 to 10 and shown up to 4, the share ends at 0.4, and the
        // texture coordinates stop there too.
        const auto shareAt = [&](Vec2 point) { return part.At((point - rect.Min) / rect.Size()); };
        const Rect share{shareAt(cut.Min), shareAt(cut.Max)};
        const Rect uv{Picture.Uv.At(share.Min), Picture.Uv.At(share.Max)};
        // `drawn` is a share of the sprite and is turned into a share of the cut: with the cut
        // from 0.5 to 1, a part from 0.75 to 1 becomes 0.5 to 1.
        Picture.EachPart(share, To.Transform * Cover(cut, With.Lean), [&](const Rect& drawn) {
            To.Draw(Picture.Page, uv, cut, With,
                    {(drawn.Min - share.Min) / share.Size(), (drawn.Max - share.Min) / share.Size()});
        });
    }

    void DrawSliced(const Rect& area) const {
        const Edges& slice = Picture.Slice;
        // Where the borders would meet, all of them shrink alike.
        const Vec2 room = area.Size() / glm::max(slice.Sum(), 0.001f);
        // Borders of 2 and 2 units in 100 pixels leave room for 25 pixels a unit, so a `Unit` of
        // 40 drops to 25 and the middle vanishes.
        const float unit = std::min({To.Unit, room.x, room.y});
        const Vec2 low{slice.Left, slice.Bottom};
        const Vec2 high{slice.Right, slice.Top};
        const Vec2 size = Picture.Bounds.Size();
        const std::array at{area.Min, area.Min + low * unit, area.Max - high * unit, area.Max};
        // The same four lines as in `at`, as shares of the sprite. Cells without width or height
        // are dropped by `Draw`.
        const std::array from{Vec2{0}, low / size, 1.f - high / size, Vec2{1}};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Draw({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                     {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}});
            }
        }
    }

    void DrawTiled(const Rect& area, Vec2 shift) const {
        const Vec2 tile = Picture.Bounds.Size() * To.Unit;
        // Starts at or before the area's corner, so no gap opens: a shift of 0.25 starts 0.75 of a
        // tile early, which moves the pattern right by a quarter.
        const Vec2 origin = area.Min - glm::fract(-shift) * tile;
        // Only tiles that can be seen are visited, however large the area is.
        const Rect seen = Shown.Intersection(To.Transform.Inverse() * To.List.Seen());
        const glm::ivec2 first(glm::floor((seen.Min - origin) / tile));
        const glm::ivec2 end(glm::ceil((seen.Max - origin) / tile));
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                Draw({origin + Vec2{x, y} * tile, origin + Vec2{x + 1, y + 1} * tile}, {Vec2{0}, Vec2{1}});
            }
        }
    }

    Painter& To;
    const Sprite& Picture;
    const Paint& With;
    Rect Shown;
};

// For a square shape in an area of 200 by 100, covering gives 200 by 200 and fitting 100 by 100,
// both centred.
Rect KeepShape(const Rect& area, Vec2 shape, bool cover) {
    const Vec2 scale = area.Size() / shape;
    return Rect::Around(area.Center(), shape * (cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y)));
}

}  // namespace

void Image::Bind(Binder& bind) {
    _bOnOwnPivot = bind.Source().Tag == "sprite";
    const bool hasPicture = bind.Attribute("image", _sprite);
    // A colour alone makes a plain rectangle; beside a picture it is a tint. It is tested first so
    // that it is bound in both cases.
    _bPlain = bind.Attribute("color", Tint) && !hasPicture;
    bind.Attribute("mode", Mode);
    bind.Attribute("flip", IsFlipped);
    bind.Attribute("fill", Fill);
    bind.Attribute("amount", FillAmount);
    bind.Attribute("additive", IsAdditive);
    bind.Attribute("sway", Sway);
    bind.Attribute("scroll", Scroll);
}

Vec2 Image::Measure(float) {
    if (!_sprite) return Vec2{0};
    // Given one side, a picture that keeps its shape asks for the other to match.
    const Vec2 own = _sprite->Bounds.Size();
    const Vec2 fixed = GetNode().Layout.Size;
    // A sliced picture asks only for its borders, as its middle can shrink to nothing.
    if (_sprite->Slice.Sum() != Vec2{0}) return _sprite->Slice.Sum();
    // A picture of 4 by 2 given a width of 8 asks for 8 by 4.
    if (fixed.x != Box::AUTO) return own * (fixed.x / own.x);
    return fixed.y != Box::AUTO ? own * (fixed.y / own.y) : own;
}

Rect Image::Area(float unit) const {
    if (!_bOnOwnPivot || !_sprite || GetNode().Layout.Size.x != Box::AUTO) return GetNode().LocalRect();
    return {_sprite->Bounds.Min * unit, _sprite->Bounds.Max * unit};
}

void Image::Draw(Painter& painter) {
    if (!_sprite && !_bPlain) return;
    if (IsFlipped) painter.Transform.X = -painter.Transform.X;
    Rect area = Area(painter.Unit);
    // A lean shifts the top sideways in proportion to the height, so the test is made on a wider
    // area.
    if (!painter.IsVisible(area.Grown({area.Size().y * (Sway + std::abs(Lean)), 0}))) return;

    Paint paint{Tint, Flash, Shine, Dissolve, Lean, IsAdditive};
    const auto seconds = [] { return ToSeconds(FrameClock::Instance().Now()); };
    // Neighbours lean a little out of step, as under a passing breeze.
    if (Sway != 0) paint.Lean += Sway * float(std::sin(seconds() * SWAY_RADIANS_PER_SECOND + GetNode().Position.x));

    eImageMode mode = Mode;
    if (_sprite && mode == eImageMode::Auto)
        mode = _sprite->Slice.Sum() == Vec2{0} ? eImageMode::Fit : eImageMode::Sliced;
    // Done before the fill is measured, so that the amount is a share of the picture and not of
    // the space around it.
    if (_sprite && mode == eImageMode::Fit) area = KeepShape(area, _sprite->Bounds.Size(), false);

    const float amount = std::clamp(FillAmount, 0.f, 1.f);
    if (_sprite && Fill == eFill::Radial) {
        Quad dial{painter.Transform * Cover(area),
                  _sprite->Uv,
                  {},
                  {ToByte(painter.Grey), 0, 0, ToByte(amount)},
                  Quad::eKind::Dial};
        dial.Part = _sprite->Drawn;
        return painter.List.Add(dial, _sprite->Page, painter.Shaded(Tint));
    }
    // An amount of 0.25 shows the bottom quarter when filling up, and otherwise the left quarter.
    const Rect shown{area.Min, area.At(Fill == eFill::Up ? Vec2{1, amount} : Vec2{amount, 1})};
    if (!_sprite) return painter.Draw(nullptr, {}, shown, paint);

    const Cutter cutter{painter, *_sprite, paint, shown};
    switch (mode) {
        case eImageMode::Sliced: return cutter.DrawSliced(area);
        case eImageMode::Tiled:
            // The pattern repeats with each tile, so only the fraction counts; taking it in
            // doubles keeps the scroll smooth when the clock is large.
            return cutter.DrawTiled(area, Vec2(glm::fract(glm::dvec2(Scroll) * seconds())) + Offset);
        // `shown` was taken from the area before it grows here, so what spills over is cut off.
        case eImageMode::Cover: area = KeepShape(area, _sprite->Bounds.Size(), true); [[fallthrough]];
        default: cutter.Draw(area, {Vec2{0}, Vec2{1}});
    }
}
