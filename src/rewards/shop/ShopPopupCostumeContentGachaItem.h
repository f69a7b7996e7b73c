#pragma once

#include "engine/scene/Component.h"
#include "rewards/shop/CostumeGacha.h"

class Image;
class Slider;
class Text;

/// One pick of a draw: its costume jumps out of the chest, and its pieces are counted up.
class ShopPopupCostumeContentGachaItem final : public Component {
public:
    void ShowItem(Vec2 startPos, const CostumeGachaResult& result);

private:
    void Bind(Binder& bind) override;
    void OnDisable() override;
    void SetLanded(bool landed);
    Routine DoValue(CostumeGachaResult result);

    Node* _item{};
    Image* img_icon{};
    Node* img_shine{};
    Text* txt_name{};
    Slider* slider_cnt{};
    Text* txt_cnt{};
};
