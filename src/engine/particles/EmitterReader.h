#pragma once

#include "engine/particles/EmitterStyle.h"

struct Element;
struct Sprite;

/// What one `<emitter>` says.
struct EmitterRecipe {
    EmitterStyle Style;
    const Sprite* Picture{};
};

/// A mistake throws LoadError.
EmitterRecipe ReadEmitter(const Element& element);
