#pragma once

#include "town/widgets/WidgetPool.h"

/// A fee, written where it was paid. Its node is a text.
class UIFeeEffect final : public PoolingObj {};

/// Writes fees into the town.
class UIFeeEffectPool final : public WidgetPool<UIFeeEffect> {
public:
    void ShowEffect(Vec2 pos, double fee);
};
