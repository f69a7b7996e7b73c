/*
 * Queues one square quad, twice the radius across and centred on the node's origin; its tint takes
 * the painter's Shade but not its Grey.
 */
#include "engine/render/Light.h"

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Light);

void Light::Bind(Binder& bind) {
    bind.Attribute("radius", Radius);
    bind.Attribute("color", Tint);
}

void Light::Draw(Painter& painter) {
    const Affine place = painter.Transform * Cover({Vec2{-Radius}, Vec2{Radius}});
    painter.List.Add({.Place = place, .Kind = Quad::eKind::Light}, nullptr, Tint * painter.Shade);
}
