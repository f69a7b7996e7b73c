#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

/// An upright box or a circle in the world, on a named layer, found while its node is active:
/// `<Collider layer="Site" box="6 2.7" offset="0 1.35"/>`, or with `radius` in place of `box`.
/// With `senses="Customer"` it is a trigger for the colliders of that layer, and no tap target;
/// nor is one that says `tap="false"`.
class Collider final : public Component {
public:
    std::string Layer;
    /// In the node's space. A circle is a box of no size with a radius.
    Vec2 Offset{0};
    Vec2 BoxSize{0};
    float Radius = 0;
    bool IsEnabled = true;

    /// Raised late in the frame. Being switched off or hidden counts as leaving.
    Event<Collider&> OnTriggerEnter;
    Event<Collider&> OnTriggerExit;

    bool IsOn() const { return IsEnabled && IsActive(); }
    bool IsTrigger() const { return !_sensedLayer.empty(); }
    /// In world units.
    Rect Bounds() const;
    bool Touches(Vec2 center, float radius = 0) const;
    bool Touches(const Collider& other) const;
    std::optional<Rect> TapArea() const override;

private:
    /// The points within Radius of Core, in world units.
    struct Shape {
        Rect Core;
        float Radius = 0;

        bool Touches(const Shape& other) const;
    };

    void Bind(Binder& bind) override;
    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override;
    Shape WorldShape() const;
    void SetInside(const std::vector<Collider*>& inside);

    std::string _sensedLayer;
    bool _bTappable = true;
    std::vector<Handle<Collider>> _inside;
};
