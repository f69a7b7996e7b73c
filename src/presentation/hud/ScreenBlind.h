#pragma once

#include "foundation/objects/Singleton.h"

/// Covers the town while it is loading.
class ScreenBlind final : public Singleton<ScreenBlind> {};
