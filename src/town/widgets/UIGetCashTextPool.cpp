/*
 * Floats a collected amount up from a point in the town. ShowText takes a text from the pool, sets
 * its words and tint, and starts the rise; the text deactivates itself when the tween is over.
 */
#include "town/widgets/UIGetCashTextPool.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/text/StrUtil.h"
#include "model/wealth/Asset.h"

REGISTER_COMPONENT(UIGetCashText);
REGISTER_COMPONENT(UIGetCashTextPool);

namespace {

// The tween moves in canvas units, so this is a rise of two world units.
constexpr float RISE_HEIGHT = 2 * CANVAS_UNITS_PER_WORLD_UNIT;
constexpr float RISE_SECONDS = 0.7f;
constexpr float FADE_SECONDS = 0.3f;

std::string IconOf(eAsset asset) {
    if (asset == eAsset::Leaf) return StrUtil::GetIconText(eIconTxt::Leaf);
    // Assets other than leaf and cash get no icon, and SetTxt tints them like coins.
    return asset == eAsset::Cash ? StrUtil::CashIcon : "";
}

}  // namespace

void UIGetCashText::Bind(Binder& bind) {
    bind.ByClass(_txt);
    bind.Attribute("coin-color", color_coin);
    bind.Attribute("leaf-color", color_leaf);
}

void UIGetCashText::SetTxt(eAsset assetType, const BigValue& value) {
    _txt->SetText(IconOf(assetType) + ConvertUnit::ToCash(value));
    _txt->Tint = assetType == eAsset::Leaf ? color_leaf : color_coin;
}

void UIGetCashText::RiseFrom(Vec2 pos) {
    Node& node = GetNode();
    // The position has to be set before the tween is built, which reads Position.y for its goal.
    // Alpha is reset because the last use faded it to 0.
    node.SetWorldPosition(pos);
    node.Alpha = 1;
    // The fade starts at 0.7 - 0.3 = 0.4 seconds, so it ends together with the rise.
    Tween::Sequence(node)
        .Append(Tween::MoveLocalY(node, node.Position.y + RISE_HEIGHT, RISE_SECONDS))
        .Insert(RISE_SECONDS - FADE_SECONDS, Tween::Fade(node, 0, FADE_SECONDS))
        .OnComplete([this] { SetActive(false); });
}

void UIGetCashTextPool::ShowText(eAsset assetType, Vec2 pos, const BigValue& value) {
    UIGetCashText& text = _pool.Get();
    text.SetTxt(assetType, value);
    text.RiseFrom(pos);
}
