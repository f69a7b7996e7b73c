/*
 * Supplies the facility side of a purchase card: the base class decides when to fill, lock or
 * sell, and the overrides here answer from Data. Being built, the price and the opening conditions
 * are read from it on each call, so nothing is cached that could go stale after a purchase.
 */
#include "management/buildings/BuildingListFacilityItem.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/Terms.h"
#include "model/conditions/OpenCondition.h"
#include "model/facilities/FacilityData.h"
#include "model/save/DataMgr.h"
#include "model/tables/Infos.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"
#include "presentation/sprites/SpriteMgr.h"
#include "town/facilities/Facility.h"
#include "town/facilities/FacilityParent.h"

REGISTER_COMPONENT(BuildingListFacilityItem);

namespace {

constexpr const char* EFFECT_COLOR = "#C83C0F";

}  // namespace

void BuildingListFacilityItem::Bind(Binder& bind) {
    BuildingListItem::Bind(bind);
    BIND(img_icon, txt_facilityName, txt_facilityDescription);
}

void BuildingListFacilityItem::Fill() {
    img_icon->SetSprite(FacilitySprite::GetFacility(Data->Type));
    txt_facilityName->SetText(Data->Name());

    // The honor line is always present. The effect goes on a second line, and only if the term
    // table has an entry for the type's name plus "_Description"; otherwise the text ends after
    // the first line.
    std::string text =
        fmt::format("{}{} +{}", StrUtil::GetIconText(eIconTxt::Honor), StrUtil::ToI2("Honor"), Data->GetHonor());
    if (const std::string* effect = Terms::Instance().Find(EnumName(Data->Type) + "_Description")) {
        text += fmt::format("\n{}{}", StrUtil::FootIcon, StrUtil::GetColorStr(EFFECT_COLOR, *effect));
    }
    txt_facilityDescription->SetText(text);
}

bool BuildingListFacilityItem::IsBuilt() const {
    return Data->IsBuilt();
}

// The same OpenConditions feed ConditionText, so the text on a locked card names the conditions
// that are tested here.
bool BuildingListFacilityItem::IsOnOffer() const {
    return Util::IsConditionComplete(Data->Info.OpenConditions);
}

BigValue BuildingListFacilityItem::PurchaseCost() const {
    return Data->PurchaseCost;
}

std::string BuildingListFacilityItem::ConditionText() const {
    return StrUtil::GetConditionStrs(Data->Info.OpenConditions);
}

// Runs after OnClickPurchase has checked state and cash, and does not check them again.
void BuildingListFacilityItem::Purchase() {
    // The level-up is passed as the payment's callback, which ties building to paying. A level-up
    // placed outside it would no longer depend on the payment.
    DataMgr::Instance().Wealth->SubtractCash(PurchaseCost(), [this] { Data->LevelUp(1); });
    FacilityParent::Instance().GetFacility(Data->Type)->ShowCreateEffect();
}
