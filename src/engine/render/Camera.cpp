/*
 * Turns the node's world position and the view size into a map from world units to screen pixels,
 * whose inverse leads back; the point conversions use the whole display.
 */
#include "engine/render/Camera.h"

#include "engine/render/Display.h"
#include "engine/render/ScenePainter.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Camera);

void Camera::Bind(Binder& bind) {
    bind.Attribute("view-size", Size);
}

Affine Camera::View(const Rect& viewport) const {
    return ViewOf(GetNode().WorldPosition(), Size, viewport);
}

Vec2 Camera::WorldToScreen(Vec2 position) const {
    return View(Display::Instance().Bounds()) * position;
}

Vec2 Camera::ScreenToWorld(Vec2 position) const {
    return View(Display::Instance().Bounds()).Inverse() * position;
}
