/*
 * Shows one customer or guest in a list. Init binds the data, index and click action and sets the
 * portrait; UpdateVariableUI draws what depends on having met them, and must be called after Init.
 */
#include "management/customers/CustomerListItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "management/customers/Looks.h"
#include "model/customers/CustomersData.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(CustomerListItem);

void CustomerListItem::Bind(Binder& bind) {
    BIND(img_pictureFrame, img_icon, txt_name, _notice);
    BIND_HANDLER(OnClickItem);
}

void CustomerListItem::Init(const CustomerData& data, int idx, Action onClick) {
    // Only the address is kept, so the data must outlive the item.
    _data = &data;
    _idx = idx;
    _onClick = std::move(onClick);
    // For a guest, idx must be the eGuest number; a customer's portrait comes from the data
    // itself. The index also picks the picture background.
    img_icon->SetSprite(data.IsGuest() ? CharacterSprite::GetGuestSprite(static_cast<eGuest>(idx))
                                       : CharacterSprite::GetCustomerSprite(data.Info.Type));
}

void CustomerListItem::UpdateVariableUI() {
    const bool isMet = _data->IsOpen();
    txt_name->SetText(isMet ? _data->Name() : Looks::UNKNOWN);
    isMet ? img_pictureFrame->SetSprite(UISprite::GetPictureBG(_idx)) : img_pictureFrame->SetSprite("pictures/locked");
    img_icon->Tint = isMet ? WHITE : Looks::LOCKED_ITEM;
    _notice->SetActive(HasReward());
}

bool CustomerListItem::HasReward() const {
    // The guest test comes first, so guests are never asked about story rewards and show no
    // notice.
    return !_data->IsGuest() && _data->GetAnyStoryGettableReward();
}
