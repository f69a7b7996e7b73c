/*
 * Fills a list with one entry per customer and lets the player choose one for the tour. A click on
 * an entry goes up to the panel, which marks it and swaps the hint for the play button. The play
 * button then hands the chosen customer to the popup, which opens the board.
 */
#include "minigames/tour/TouristAttractionPopupCustomerPanel.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "minigames/tour/TouristAttractionPopup.h"
#include "model/customers/CustomersData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(TouristAttractionPopupCustomerPanelItem);
REGISTER_COMPONENT(TouristAttractionPopupCustomerPanel);

void TouristAttractionPopupCustomerPanelItem::Bind(Binder& bind) {
    BIND(img_BG, img_pictureFrame, img_icon, txt_intimacyLevel, txt_intimacyExp, slider_intimacyExp, _imgCheck);
    BIND_HANDLER(OnClickItem);
}

void TouristAttractionPopupCustomerPanelItem::UpdateVariableUI() {
    constexpr Color SILHOUETTE{0, 0, 0, 0.22f};
    const bool met = Data->IsOpen();
    // Only a growing customer has a bar, so the division below is not reached at the top level.
    // With 3 of 12 points the bar stands at 0.25; at the top level it is empty beside "MAX", and
    // for a customer not yet met the text is blank.
    const bool growing = met && !Data->IsMaxLevel();
    img_icon->SetSprite(CharacterSprite::GetCustomerSprite(Data->Info.Type));
    img_icon->Tint = met ? WHITE : SILHOUETTE;
    img_pictureFrame->SetSprite(met ? UISprite::GetPictureBG(ToInt(Data->Info.Type)) : Sprite::Get("pictures/locked"));
    txt_intimacyLevel->SetText(met ? Data->IntimacyLevelStr() : "0");
    const auto have = Data->IntimacyRemainingExp;
    const auto need = Data->CurrentNeedLvUpExp();
    txt_intimacyExp->SetText(growing ? StrUtil::OutOf(have, need) : met ? "MAX" : "");
    slider_intimacyExp->SetValue(growing ? static_cast<float>(have) / static_cast<float>(need) : 0);
}

void TouristAttractionPopupCustomerPanelItem::SetSelected(bool selected) {
    img_BG->SetSprite(selected ? "pictures/selected" : "pictures/unselected");
    _imgCheck->SetActive(selected);
}

void TouristAttractionPopupCustomerPanelItem::OnClickItem() {
    // Customers not yet met, or with nothing left to gain, cannot be selected, so they never reach
    // the board from here.
    if (!Data->IsOpen() || Data->IsMaxLevel()) return;
    GetNode().GetAbove<TouristAttractionPopupCustomerPanel>()->SelectCustomer(this);
}

void TouristAttractionPopupCustomerPanel::Bind(Binder& bind) {
    BIND(_item, rt_parent, txt_description, btn_playGame);
    BIND_HANDLER(OnClickPlayGame);
}

void TouristAttractionPopupCustomerPanel::OnEnable() {
    // The entries are spawned on the first opening and reused later. Each keeps a pointer to its
    // customer, so the elements of BaseCustomers must stay where they are while the panel lives.
    if (_items.empty()) {
        for (const CustomerData& customer : DataMgr::Instance().InGame->Customers->BaseCustomers) {
            _items.emplace_back(&_item->Spawn<TouristAttractionPopupCustomerPanelItem>(*rt_parent))->Data = &customer;
        }
    }
    for (auto* item : _items) item->UpdateVariableUI();
    // Each opening starts with nobody selected, which also hides the play button.
    SelectCustomer(nullptr);
}

void TouristAttractionPopupCustomerPanel::SelectCustomer(TouristAttractionPopupCustomerPanelItem* item) {
    _selectedItem = item;
    for (auto* each : _items) each->SetSelected(each == item);
    txt_description->SetActive(item == nullptr);
    btn_playGame->SetActive(item != nullptr);
}

void TouristAttractionPopupCustomerPanel::OnClickPlayGame() {
    // Needs a selection: the button is shown only while _selectedItem is not null.
    GetNode().GetAbove<TouristAttractionPopup>()->ShowGamePanel(*_selectedItem->Data);
}
