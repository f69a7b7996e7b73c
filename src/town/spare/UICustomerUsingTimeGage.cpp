/*
 * Puts a store's icon at a spot with an empty fill, which later SetFill calls raise.
 */
#include "town/spare/UICustomerUsingTimeGage.h"

#include "engine/render/Image.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(UICustomerUsingTimeGage);
REGISTER_COMPONENT(UICustomerUsingTimeGagePool);

void UICustomerUsingTimeGage::Bind(Binder& bind) {
    BIND(img_itemFill);
}

void UICustomerUsingTimeGage::SetInfo(eStoreType type, Vec2 pos) {
    GetNode().SetWorldPosition(pos);
    img_itemFill->SetSprite(SiteSprite::GetStoreIcon(type));
    // A gauge from the pool may still show the fill of its last use.
    SetFill(0);
}

void UICustomerUsingTimeGage::SetFill(float value) {
    img_itemFill->FillAmount = value;
}
