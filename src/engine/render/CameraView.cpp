/*
 * Paints the world a second time, inside the widget's rectangle and around its own centre.
 */
#include "engine/render/CameraView.h"

#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/ScenePainter.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(CameraView);

void CameraView::Bind(Binder& bind) {
    bind.Attribute("view-size", Size);
}

void CameraView::Draw(Painter& painter) {
    const Rect viewport = painter.Transform * GetNode().LocalRect();
    // Narrowed, never widened, so an enclosing clip still holds; it is put back after painting.
    const Rect outer = std::exchange(painter.List.Clip, painter.List.Clip.Intersection(viewport));
    ScenePainter(painter.List).PaintWorld(ViewOf(Center, Size, viewport));
    painter.List.Clip = outer;
}
