#pragma once

#include <string>

#include "engine/particles/EmitterStyle.h"

struct Element;
struct Sprite;

/// What one `<emitter>` says.
struct EmitterRecipe {
    EmitterStyle Style;
    const Sprite* Picture{};
    /// A name that lets the game leave some emitters out, or tint them apart.
    std::string Part;
};

/// A mistake throws LoadError.
EmitterRecipe ReadEmitter(const Element& element);
