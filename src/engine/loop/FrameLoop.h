#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Math.h"

class Services;

/// Adds everything that a scene relies on. Add the scene itself last, so that it is the first to go.
void AddEngineServices(Services& services, Vec2 screenSize, Audio::eOutput sound);

/// One frame of input, updates and layout; nothing is drawn.
void RunFrame(Ticks elapsed);
