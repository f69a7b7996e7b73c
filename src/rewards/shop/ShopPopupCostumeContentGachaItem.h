#pragma once

#include "engine/scene/Component.h"
#include "rewards/shop/CostumeGacha.h"

class Image;
class Slider;
class Text;

/// One prize of a costume draw: it leaps from the chest, and its pieces are counted up.
class ShopPopupCostumeContentGachaItem final : public Component {
public:
    void ShowItem(Vec2 startPos, CostumeGachaResult result);

private:
    void Bind(Binder& bind) override;
    Routine Reveal(CostumeGachaResult result);

    Node* _item{};
    Image* img_icon{};
    Node* img_shine{};
    Node* _caption{};
    Text* txt_name{};
    Slider* slider_cnt{};
    Text* txt_cnt{};
};
