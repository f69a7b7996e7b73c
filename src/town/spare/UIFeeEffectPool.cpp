/*
 * Takes an effect from the pool for each fee, moves its node to the spot and writes the amount as
 * cash.
 */
#include "town/spare/UIFeeEffectPool.h"

#include "engine/ui/Text.h"
#include "foundation/amounts/BigValue.h"

REGISTER_COMPONENT(UIFeeEffect);
REGISTER_COMPONENT(UIFeeEffectPool);

void UIFeeEffectPool::ShowEffect(Vec2 pos, double fee) {
    Node& effect = _pool.Get().GetNode();
    effect.SetWorldPosition(pos);
    effect.Get<Text>()->SetText(ConvertUnit::ToCash(fee));
}
