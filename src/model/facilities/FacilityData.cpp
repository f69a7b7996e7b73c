/*
 * Holds what all facilities share: a price and an info row picked by type, a level, and the chain
 * of notices that a level change sets off. LevelUp tells the listeners and has the customers'
 * conditions checked; reaching level 1 also concerns the guests, analytics and the guide quest.
 */
#include "model/facilities/FacilityData.h"

#include "foundation/analytics/FBAnalytics.h"
#include "foundation/save/Archive.h"
#include "foundation/text/StrUtil.h"
#include "model/customers/CustomersData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/tables/InfoTableMgr.h"
#include "model/town/InGameData.h"
#include "model/town/SavedLimits.h"

namespace {

// One price for each eFacility value, in that order. A missing entry would compile and leave a
// price of 0 at the end.
constexpr std::array<double, ToInt(eFacility::Max)> PURCHASE_COSTS{
    1500,    1.98e9,  1.19e10, 9.18e12, 1.72e15, 7.72e16, 2.44e18, 1.64e20, 8.01e20, 1.4e22,  4.05e23,
    2.02e25, 7.05e26, 2.47e27, 2.53e28, 8.64e29, 1.66e31, 1.33e33, 2.63e34, 5.26e35, 1.04e37, 4.83e38};
constexpr std::uint64_t HONOR_STEP = 20;

}  // namespace

FacilityData::FacilityData(eFacility type)
    : Type(type),
      Info(InfoTableMgr::Instance().FacilityInfos.at(ToInt(type))),
      PurchaseCost(PURCHASE_COSTS.at(ToInt(type))) {}

void FacilityData::Fields(Archive& a) {
    a.InRange("Level", Level, 0, MAX_SAVED_LEVEL);
}

void FacilityData::SkinFields(Archive& a) {
    a.InRange("UsingSkinNum", UsingSkinNum, 0, GetSkinCnt() - 1);
    a("IsSkin1Open", IsSkin1Open);
}

void FacilityData::LevelUp(int addLv) {
    CustomersData& customers = *DataMgr::Instance().InGame->Customers;
    // The level changes before anyone is told, so listeners that ask IsBuilt see the new state.
    Level += addLv;
    OnLevelChanged.Raise();
    customers.CheckOpenConditionAllBaseCustomer();
    OnFacilityBuild.Raise(IsBuilt());
    if (Level != 1) return;

    CheckGuideQuest();
    customers.CheckOpenConditionAllGuest();
    FBAnalytics::Send(fmt::format("FacilityBuild_{}_{}", ToInt(Type), EnumName(Type)));
}

std::string FacilityData::Name() const {
    return StrUtil::ToI2(EnumName(Type));
}

std::uint64_t FacilityData::GetHonor() const {
    // Stall1 has the value 4 and so gives 5 * 20 = 100.
    return (ToInt(Type) + 1) * HONOR_STEP;
}

void FacilityData::OnSetGuideQuest() {
    _bGuideQuestArmed = true;
    CheckGuideQuest();
}

void FacilityData::CheckGuideQuest() {
    if (!_bGuideQuestArmed || !IsBuilt()) return;
    // Disarmed before the call; doing it afterwards would wipe out an arming made during
    // AddProgress.
    _bGuideQuestArmed = false;
    DataMgr::Instance().Additional->GuideQuest.AddProgress(1);
}
