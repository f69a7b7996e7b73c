#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

/// Something drawn in one colour: a picture or a text.
class Graphic : public Drawable {
public:
    Color Tint;
};
