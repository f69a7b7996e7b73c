/*
 * Lays out a tile for each helping shown and feeds the member from them. Init refills the tiles
 * from the wallet. A tap goes from the tile to Feed, which spends the food, adds the experience
 * and saves, and only then has the page redraw the hearts and fly the food. A flag holds off the
 * next feeding until the flight reports back.
 */
#include "management/staff/SiteStaffManagePopupFoodPanel.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "foundation/util/Util.h"
#include "management/staff/SiteStaffManagePopup.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffsData.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(SiteStaffManagePopupFoodPanelItem);
REGISTER_COMPONENT(SiteStaffManagePopupFoodPanel);

void SiteStaffManagePopupFoodPanelItem::Bind(Binder& bind) {
    BIND(img_icon, txt_heartExp);
    BIND_HANDLER(OnClickFood);
}

void SiteStaffManagePopupFoodPanelItem::SetInfo(eStaffFood type) {
    FoodType = type;
    img_icon->SetSprite(WealthSprite::GetStaffFood(type));
    txt_heartExp->SetText(
        fmt::format("{}+{}", StrUtil::GetIconText(eIconTxt::Heart), WealthData::FoodValues.at(ToInt(type))));
}

void SiteStaffManagePopupFoodPanelItem::OnClickFood() {
    GetNode().GetAbove<SiteStaffManagePopupFoodPanel>()->Feed(*this);
}

void SiteStaffManagePopupFoodPanel::Bind(Binder& bind) {
    // Only the pool needs these two, so they are not kept as fields. The pool has to be set up
    // here, before Init asks it for tiles.
    Prefab* _itemPrefab{};
    Node* trs_parent{};
    BIND(_emptyGuide, _facilityGuide, _itemPrefab, trs_parent);
    BIND_HANDLER(OnClickGoToPrepIngredients);
    BIND_HANDLER(OnClickFacilityList);
    _foods.Init(*_itemPrefab, *trs_parent);
}

void SiteStaffManagePopupFoodPanel::Init(SiteStaffManagePopup& page) {
    _popup = &page;
    // Set anew because a flight cut short by a switch of member may not have run its callback,
    // which would leave feeding blocked.
    _bEatable = true;
    // Without this, tiles from the last visit would stay beside the new ones.
    _foods.ReleaseAll();
    for (const eStaffFood food : EnumValues<eStaffFood>()) {
        const unsigned shown = DataMgr::Instance().Wealth->StaffFoodsShown(food);
        // A shown count of 3 gives three separate tiles of the same food.
        for (unsigned i = 0; i < shown; ++i) _foods.Get().SetInfo(food);
    }
    CheckFoodCount();
}

void SiteStaffManagePopupFoodPanel::Feed(SiteStaffManagePopupFoodPanelItem& item) {
    if (!_bEatable) return;
    const DataMgr& data = DataMgr::Instance();
    const StaffData& staff = _popup->Staff();
    const auto asset = Util::ConvertType<eAsset>(item.FoodType);
    if (staff.IsMaxLevel() || !data.Wealth->IsHaveItem(asset)) {
        return UIMessages::ShowDefaultMessage(StrUtil::ToI2("MaxLevelMessage"));
    }

    data.Wealth->ConsumeItem(asset, 1);
    data.InGame->Staffs->FeedStaff(staff.StaffType, WealthData::FoodValues.at(ToInt(item.FoodType)));
    // Saved once both the food and the experience have changed, so that neither is stored without
    // the other, and before the flight, so that leaving midway loses nothing.
    data.InGame->SaveWithWallet();
    // Cleared before the flight starts, so that the callback setting it again cannot come first.
    _bEatable = false;
    _popup->UpdateVariableUI();
    _popup->PlayEatFoodParticle(item.GetNode().WorldPosition(), item.FoodType, [this] { _bEatable = true; });
    // The tile's position has been read by now as the start of the flight. It must be off before
    // the count below, which looks at active tiles: otherwise the last helping would not bring up
    // a guide.
    item.SetActive(false);
    CheckFoodCount();
}

void SiteStaffManagePopupFoodPanel::CheckFoodCount() {
    const bool isEmpty = _foods.CountActive() == 0;
    // An empty larder points to the ingredients game if its facility is built, and to the building
    // list if not. With food left, neither guide shows.
    const bool hasKitchen = DataMgr::Instance().InGame->Facility->PrepIngredientsGame.IsBuilt();
    _emptyGuide->SetActive(isEmpty && hasKitchen);
    _facilityGuide->SetActive(isEmpty && !hasKitchen);
}

void SiteStaffManagePopupFoodPanel::OnClickGoToPrepIngredients() {
    PopupMgr::Instance().RemovePopup(_popup);
    MiniGameLink::Instance().ShowPrepIngredientsGame();
}

void SiteStaffManagePopupFoodPanel::OnClickFacilityList() {
    PopupMgr::Instance().RemovePopup(_popup);
    UIPopups::ShowBuildingListPopup(eFacility::PrepIngredients);
}
