/*
 * Fills one entry of the building list with a floor's picture, names, benefits and building time,
 * and starts the construction when it is bought. What it shows comes from FSData, the floor's own
 * data, or from the site table, looked up by site and floor index. IsOnOffer, IsBought and IsBuilt
 * tell the floor's stages apart, and Purchase charges the same PurchaseCost that the entry
 * reports.
 */
#include "management/buildings/BuildingListBuildingItem.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/text/StrUtil.h"
#include "management/buildings/SitePicture.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/sites/SiteTable.h"
#include "model/stores/FloorStoreData.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"
#include "town/construction/SiteConstructionParent.h"
#include "town/selectors/SiteSelectorParent.h"

REGISTER_COMPONENT(BuildingListBuildingItem);

namespace {

// Indexed by SiteIdx. If MAX_SITE_CNT grows, the compiler does not ask for the missing tints but
// fills them with a default Color.
constexpr std::array<Color, SiteTable::MAX_SITE_CNT> PLATE_TINTS{
    {{0.93f, 0.69f, 0.58f}, {1.0f, 0.74f, 0.40f}, {0.59f, 0.74f, 0.92f}, {0.48f, 0.82f, 0.79f}, {0.82f, 0.83f, 0.30f}}};
constexpr float PICTURE_HEIGHT = 226;
// In this file the number only feeds the description, so changing it changes the text and not the
// town.
constexpr int CUSTOMERS_PER_FLOOR = 4;

bool OpensStaffPlace(int floorIdx) {
    // Indices count from 0, so these are the first and the third floor.
    return floorIdx == 0 || floorIdx == 2;
}

}  // namespace

void BuildingListBuildingItem::Bind(Binder& bind) {
    BuildingListItem::Bind(bind);
    BIND(img_mold, img_name, txt_siteName, txt_floorName, txt_siteDescription, txt_constructionTime);
}

void BuildingListBuildingItem::Fill() {
    // Index 2 becomes number 3: Show and the floor's name take the number, while Highlight and the
    // site table take the index.
    const int floorNumber = FSData->FloorIdx + 1;
    img_mold->Show(FSData->ParentSite, floorNumber);
    img_mold->Highlight(FSData->FloorIdx);
    // Brings every picture to the same height: one 452 high is scaled by 0.5. The height is read
    // after Show has set the floors.
    img_mold->GetNode().Scale = Vec2{PICTURE_HEIGHT / img_mold->Height()};
    img_name->Tint = PLATE_TINTS[FSData->SiteIdx];
    txt_siteName->SetText(FSData->ParentSite.SiteName());
    txt_floorName->SetText(StrUtil::ToI2("@FloorName", floorNumber));
    txt_siteDescription->SetText(Description());

    const std::string time =
        StrUtil::ConvertTimeSpan(SiteTable::GetConstructionTime(FSData->SiteIdx, FSData->FloorIdx), true, true, true);
    // An empty time string is replaced by words, so the timer icon never stands alone.
    txt_constructionTime->SetText(StrUtil::GetIconText(eIconTxt::Timer) + " " +
                                  (time.empty() ? StrUtil::ToI2("BuiltAtOnce") : time));
}

std::string BuildingListBuildingItem::Description() const {
    std::string text =
        fmt::format("{}{} + {}\n{}{} +{}", StrUtil::GetIconText(eIconTxt::Honor), StrUtil::ToI2("Honor"),
                    FSData->GetHonor(), StrUtil::FootIcon, StrUtil::ToI2("TownMaxUseCustomer"), CUSTOMERS_PER_FLOOR);
    if (OpensStaffPlace(FSData->FloorIdx))
        text += fmt::format("\n{}{}", StrUtil::FootIcon, StrUtil::ToI2("EmployableNewStaff"));
    return text;
}

bool BuildingListBuildingItem::IsBuilt() const {
    return FSData->IsBuilt();
}

bool BuildingListBuildingItem::IsBought() const {
    // A floor counts as bought from the moment its construction runs, and as built only
    // afterwards.
    return IsBuilt() || FSData->ParentSite.IsBeingConstructionFloorStore(FSData->FloorIdx);
}

bool BuildingListBuildingItem::IsOnOffer() const {
    return FSData->IsBuildable();
}

BigValue BuildingListBuildingItem::PurchaseCost() const {
    return SiteTable::GetConstructionCost(FSData->SiteIdx, FSData->FloorIdx);
}

std::string BuildingListBuildingItem::ConditionText() const {
    return StrUtil::GetConditionStrs(FSData->GetOpenCondition());
}

void BuildingListBuildingItem::Purchase() {
    SiteData& site = FSData->ParentSite;
    // The build is started by the callback given to the payment, not by a line after it. The
    // callback holds the site's data and not this entry, so it does not depend on the entry still
    // being there.
    DataMgr::Instance().Wealth->SubtractCash(PurchaseCost(), [&site] { site.StartBuild(); });
    SiteSelectorParent::Instance().CheckSelected();
    SiteConstructionParent::Instance().PlayConstruction(site);
}
