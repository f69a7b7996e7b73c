#pragma once

#include "engine/scene/Component.h"

/// A piece of the HUD that the balloons over the town never hide under.
class KeepClear final : public Component {};
