#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

/// Auto is Sliced for a nine-slice, else Fit (the largest that keeps its shape). Cover crops to fill.
NAMED_ENUM(eImageMode, Auto, Fit, Cover, Stretch, Sliced, Tiled);
/// Which way a partly filled picture grows.
NAMED_ENUM(eFill, Right, Up, Radial);

/// A picture. As `<image>` it fills its widget; as `<sprite>` it stands on its own pivot at its own size.
class Image final : public Graphic {
public:
    /// Null draws nothing.
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    void SetSprite(std::string_view name) { _sprite = Sprite::Get(name); }
    /// No picture: the widget is filled with the tint.
    void SetPlain() {
        _sprite = nullptr;
        _bPlain = true;
    }
    const Sprite* GetSprite() const { return _sprite; }

    eImageMode Mode = eImageMode::Auto;
    bool IsFlipped = false;
    /// From 0 to 1.
    float FillAmount = 1;
    eFill Fill = eFill::Right;
    /// As in Paint.
    float Flash = 0;
    float Shine = 0;
    float Dissolve = 0;
    float Lean = 0;
    bool IsAdditive = false;
    /// How far it leans to and fro by itself.
    float Sway = 0;
    /// Tiles a second.
    Vec2 Scroll{0};
    /// Where tiling starts, in tiles, beyond what Scroll has moved it.
    Vec2 Offset{0};

    void Draw(Painter& painter) override;
    Vec2 Measure(float maxWidth) override;

private:
    void Bind(Binder& bind) override;
    Rect Area(float unit) const;

    const Sprite* _sprite{};
    bool _bOnOwnPivot = false;
    bool _bPlain = false;
};
