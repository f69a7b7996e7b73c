#pragma once

#include "tools/bake/Bitmap.h"

struct SpriteSource;

/// Draws a sprite at its pixel size.
Bitmap Rasterise(const SpriteSource& sprite);
