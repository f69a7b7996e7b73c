/*
 * Each call makes a separate node from a prefab and stretches it between two points.
 */
#include "tools/developer/Sketch.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"

REGISTER_COMPONENT(Sketch);

void Sketch::Bind(Binder& bind) {
    BIND(_line);
}

void Sketch::Line(Vec2 from, Vec2 to, Color color) {
    Node& line = _line->Make(GetNode());
    // From (0, 0) to (3, 4) this gives centre (1.5, 2), about 53 degrees and length 5.
    line.Position = (from + to) / 2.f;
    line.Rotation = glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
    line.Scale.x = glm::distance(from, to);
    line.Shade = color;
    line.SetActive(true);
}
