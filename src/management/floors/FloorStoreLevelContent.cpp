/*
 * Fills the level tab for one floor and carries out its purchases. OnSetFloor stores the floor
 * that the other methods work on, so it has to come before a tap, a hold or a refresh. The base
 * class decides when to buy or complain, and the sheet draws the figures.
 */
#include "management/floors/FloorStoreLevelContent.h"

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "management/floors/BtnFastLevelUp.h"
#include "management/floors/BulkLevelUp.h"
#include "management/floors/FloorStoreManagePopup.h"
#include "management/floors/LevelSheet.h"
#include "management/floors/UIFloorStoreManageSite.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/stores/FloorStoreData.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(FloorStoreLevelContent);

void FloorStoreLevelContent::Bind(Binder& bind) {
    LevelUpButton::Bind(bind);
    BIND(btn_levelUp, img_store, txt_storeName, txt_place);
    bind.ByClass(_sheet);
}

void FloorStoreLevelContent::OnSetFloor(FloorStoreData& floor) {
    _fsData = &floor;
    const bool hasStore = floor.IsStoreNotNone();
    // A vacant floor has no store type to look up, so it gets the help icon and a placeholder
    // name.
    img_store->SetSprite(hasStore ? "goods/" + EnumName(floor.StoreType) : "hud/help");
    txt_storeName->SetText(hasStore ? StrUtil::GetStoreName(floor.StoreType) : StrUtil::ToI2("VacantFloor"));
    txt_place->SetText(floor.ParentSite.SiteName());
    _sheet->SetNames(floor.FloorName() + " " + StrUtil::ToI2("StoreLevel"),
                     floor.FloorName() + " " + StrUtil::ToI2("StoreFee"));
    UpdateVariableUI();
}

void FloorStoreLevelContent::UpdateVariableUI() {
    // NextFee is the fee one level up, even when the next press will buy 10 or 100.
    _sheet->Show({.Level = _fsData->StoreLevel,
                  .FeeIcon = StrUtil::GetIconText(eIconTxt::Cash),
                  .Fee = _fsData->DefaultFee,
                  .NextFee = _fsData->GetAddLevelFee(1),
                  .Cost = _fsData->LevelUpCost});
}

bool FloorStoreLevelContent::CanPay() const {
    return DataMgr::Instance().Wealth->IsEnoughCash(_fsData->LevelUpCost);
}

void FloorStoreLevelContent::ShowLack() {
    UIPopups::ShowDontHaveEnoughCashPopup(_fsData->LevelUpCost);
}

void FloorStoreLevelContent::LevelUp() {
    // No effect is asked for in the town, as the popup shows its own below.
    BulkLevelUp::Buy(*_fsData, false);
    UpdateVariableUI();
    // This floor's price has changed, so another target may now be the cheapest.
    BtnFastLevelUp::Instance().UpdateMinCost();
    Celebrate();

    const UIFloorStoreManageSite& picture = GetNode().GetAbove<FloorStoreManagePopup>()->CurrentSite();
    const Image& view = picture.CurrentView();
    // The sprite's centre is in the view's local space. The node's transform carries it to where
    // the picture stands at this moment, even in the middle of a slide.
    const Vec2 middle = view.GetNode().WorldTransform() * view.GetSprite()->Bounds.Center();
    ParticleMgr::Instance().ShowUIParticle(eUIParticle::FSLevelUp, picture.GetNode(), middle);
}
