/*
 * Lets the player leaf through a facility's skins and put one to use. The arrows move only
 * _usingSkinNum, a preview local to the popup; the facility's data changes in OnClickSelect alone.
 * Each step ends in UpdateVariableUI, which compares the two numbers to choose between the select
 * button and the selected mark.
 */
#include "management/facilities/FacilityManagePopup.h"

#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/Terms.h"
#include "model/facilities/FacilityData.h"
#include "model/save/DataMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"
#include "town/facilities/Facility.h"
#include "town/facilities/FacilityParent.h"

REGISTER_COMPONENT(FacilityManagePopup);

void UIPopups::ShowFacilityManagePopup(FacilityData& data) {
    Show<FacilityManagePopup>([&data](FacilityManagePopup& popup) { popup.Init(data); });
}

void FacilityManagePopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(img_icon, img_curSkin, txt_name, txt_description, rt_skin, btn_prev, btn_next, btn_select, _btnSelected);
    BIND_HANDLER(OnClickNext);
    BIND_HANDLER(OnClickPrev);
    BIND_HANDLER(OnClickSelect);
}

void FacilityManagePopup::Init(FacilityData& data) {
    _data = &data;
    // The preview starts at the skin in use, so reopening forgets one that was viewed but not
    // selected.
    _usingSkinNum = data.UsingSkinNum;
    txt_name->SetText(data.Name());
    // A facility without a description term gets an empty text.
    const std::string* description = Terms::Instance().Find(EnumName(data.Type) + "Des");
    txt_description->SetText(description ? *description : "");
    UpdateVariableUI();
}

void FacilityManagePopup::UpdateVariableUI() {
    const bool inUse = _usingSkinNum == _data->UsingSkinNum;
    img_icon->SetSprite(FacilitySprite::GetFacilityIcon(_data->Type, _data->UsingSkinNum));
    img_curSkin->SetSprite(FacilitySprite::GetFacilityIcon(_data->Type, _usingSkinNum));
    rt_skin->SetActive(_data->GetSkinCnt() > 1);
    btn_select->SetActive(!inUse);
    _btnSelected->SetActive(inUse);
    // The arrows vanish at the ends, which keeps the preview a valid skin number: with 3 skins, 0
    // offers only next, 1 both and 2 only previous.
    btn_prev->SetActive(_usingSkinNum > 0);
    btn_next->SetActive(_usingSkinNum < _data->GetSkinCnt() - 1);
}

void FacilityManagePopup::OnClickNext() {
    ++_usingSkinNum;
    UpdateVariableUI();
}

void FacilityManagePopup::OnClickPrev() {
    --_usingSkinNum;
    UpdateVariableUI();
}

void FacilityManagePopup::OnClickSelect() {
    _data->SetUsingSkin(_usingSkinNum);
    UpdateVariableUI();
    // The facility standing in the town has to be told to change its look, after the data holds
    // the new number.
    FacilityParent::Instance().GetFacility(_data->Type)->SetSkin();
    DataMgr::Instance().BothSave();
}
