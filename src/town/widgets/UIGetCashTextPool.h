#pragma once

#include "town/widgets/WidgetPool.h"

class BigValue;
class Text;
enum class eAsset;

/// An amount that rises from where it was collected, and fades.
class UIGetCashText final : public PoolingObj {
public:
    void SetTxt(eAsset assetType, const BigValue& value);
    void RiseFrom(Vec2 pos);

private:
    void Bind(Binder& bind) override;

    Text* _txt{};
    Color color_coin;
    Color color_leaf;
};

/// Shows the amounts that the player collects in the town.
class UIGetCashTextPool final : public WidgetPool<UIGetCashText> {
public:
    void ShowText(eAsset assetType, Vec2 pos, const BigValue& value);
};
