/*
 * Runs a costume's page on behalf of the staff member it was opened from. Init keeps pointers to
 * both records, and the changeable texts and buttons are drawn from them again after a level-up.
 * Both buttons alter the costume's record and save; wearing or taking off also closes the page.
 * The callback given at opening runs as the page hides, so that the opener can redraw.
 */
#include "management/staff/CostumeInfoPopup.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "management/staff/PieceBar.h"
#include "model/costumes/CostumesData.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffsData.h"
#include "model/town/TownTexts.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(CostumeInfoPopup);

void UIPopups::ShowCostumeInfoPopup(CostumeData& data, StaffData& staffData, Action disableEvent) {
    // The page goes on pointing at both records after this call, so they must outlive it.
    ShowOver<CostumeInfoPopup>([&, disableEvent](auto& popup) { popup.Init(data, staffData, disableEvent); });
}

void CostumeInfoPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(_pieces, txt_name, txt_level, txt_effect, btn_equip, txt_equip, btn_levelUp, txt_levelUp, _equippedObj,
         img_equippedStaffIcon);
    BIND_HANDLER(OnClickLevelUp);
    BIND_HANDLER(OnClickEquip);
}

void CostumeInfoPopup::Init(CostumeData& data, const StaffData& staffData, Action disableEvent) {
    _data = &data;
    _staffData = &staffData;
    _disableEvent = std::move(disableEvent);
    txt_name->SetText(data.Name());
    // This shows whoever wears the costume, who may be another member than the one whose page led
    // here. It is set only in Init, as a change of wearer closes the page.
    _equippedObj->SetActive(data.MatchedStaff != eStaffType::None);
    img_equippedStaffIcon->SetSprite(StaffSprite::GetFaceIcon(data.MatchedStaff));
    UpdateVariableUI();
}

void CostumeInfoPopup::OnHidden() {
    Popup::OnHidden();
    Invoke(_disableEvent);
}

void CostumeInfoPopup::UpdateVariableUI() {
    const bool isOwned = _data->IsEquipAble();
    _pieces->Show(*_data, "-");
    txt_level->SetText(isOwned ? fmt::format("Lv {}{}", _data->Level, _data->IsMaxLevel() ? " (MAX)" : "") : "");
    txt_effect->SetText(StrUtil::GetBuffDescription(_data->BuffInfo.BuffType, _data->BuffValue()));
    btn_equip->SetInteractable(isOwned);
    txt_equip->SetText(StrUtil::ToI2(IsWornByThisStaff() ? "TakeOff" : "Wear"));
    btn_levelUp->SetInteractable(_data->IsLevelUpAble());
    // Making a costume and improving it share one button and one LevelUp call; only the caption
    // differs.
    txt_levelUp->SetText(StrUtil::ToI2(isOwned ? "LevelUp" : "Make"));
}

bool CostumeInfoPopup::IsWornByThisStaff() const {
    return _data->MatchedStaff == _staffData->StaffType;
}

void CostumeInfoPopup::OnClickLevelUp() {
    if (!_data->IsLevelUpAble()) return;
    _data->LevelUp();
    UpdateVariableUI();
    DataMgr::Instance().BothSave();
}

void CostumeInfoPopup::OnClickEquip() {
    // A costume worn by this member is taken off. One that is free, or worn by a colleague, goes
    // to this member.
    _data->ChangeStaff(IsWornByThisStaff() ? eStaffType::None : _staffData->StaffType);
    RemovePopup();
    DataMgr::Instance().BothSave();
}
