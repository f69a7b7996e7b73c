/*
 * Sets the node's margins each frame from the display's covered edges, divided from screen pixels
 * into canvas units.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(SafeArea);

void SafeArea::Update() {
    const Edges& covered = Display::Instance().CoveredEdges;
    const float unit = Canvas::ScaleFactor();
    GetNode().Layout.Margin = {covered.Left / unit, covered.Top / unit, covered.Right / unit, covered.Bottom / unit};
}
