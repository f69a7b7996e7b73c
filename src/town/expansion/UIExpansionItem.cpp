/*
 * Switches one sign between locked and open and, on a tap at the open one, runs the expansion once
 * the camera has moved there. Each change of state goes through CheckBtn, which redraws the sign
 * from its conditions and flags.
 */
#include "town/expansion/UIExpansionItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "town/root/Celebration.h"

REGISTER_COMPONENT(UIExpansionItem);

namespace {

constexpr Vec2 GROVE_MIDDLE{0, 3};

}  // namespace

void UIExpansionItem::Bind(Binder& bind) {
    BIND(img_sign, _particleEffect, btn_expansion, btn_expansionLock, txt_expansionLock);
    BIND_HANDLER(OnClickLock);
    BIND_HANDLER(OnClickExpansionLock);
    BIND_HANDLER(OnClickItem);
}

void UIExpansionItem::CheckBtn() {
    const bool open = Util::IsConditionComplete(_conditions);
    img_sign->SetSprite(open ? "sites/ExpansionSign" : "sites/LockedSign");
    _particleEffect->SetActive(open);
    btn_expansion->SetActive(_bBtnActiveOn && open);
    btn_expansionLock->SetActive(_bBtnActiveOn && !open);
    // Only the first condition is told to the player.
    if (!open) txt_expansionLock->SetText(StrUtil::ToI2("ExpansionCondition", _conditions.front().Value));
}

void UIExpansionItem::OnClickLock() {
    if (_bPlayFocusing) return;
    // The tap shows or hides whichever button fits the present state.
    _bBtnActiveOn = !_bBtnActiveOn;
    CheckBtn();
}

void UIExpansionItem::OnClickExpansionLock() {
    UIPopups::ShowTownRankPopup();
}

void UIExpansionItem::OnClickItem() {
    if (_bPlayFocusing || !DataMgr::Instance().InGame->IsExpandAble()) return;
    // Set before the camera moves, so that a second tap meanwhile cannot expand twice. Nothing in
    // the class clears it again.
    _bPlayFocusing = true;
    _bBtnActiveOn = false;
    CheckBtn();

    Celebration::FocusOn(GetNode().WorldPosition() + GROVE_MIDDLE, [] {
        DataMgr::Instance().InGame->Expand();
        SoundMgr::Instance().PlaySFX(eSFX::Expand);
        // Saved after Expand, so that the new step is in the save.
        DataMgr::Instance().BothSave();
    });
}
