/*
 * Decides whether a list of conditions holds right now. A condition that names a facility asks
 * whether it is built; another kind is turned into a live counter from the game's data and
 * compared with the number that the condition carries. Nothing is remembered between calls, so a
 * caller has to ask again after a counter has changed.
 */
#include "model/conditions/OpenCondition.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/AuthData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"

namespace {

/// What the condition's value is compared with; nothing for what is no condition.
std::optional<BigValue> Counter(const OpenCondition& condition) {
    const DataMgr& data = DataMgr::Instance();
    const InGameData& town = *data.InGame;
    // Sites and guests are ranges of conditions that share one counter each, so they are resolved
    // before the switch.
    if (const auto site = condition.SiteIdx()) return town.Sites[*site].BuiltFloorNum;
    if (const auto guest = condition.Guest()) return town.Customers->GetGuest(*guest).MiniGameClearCount;

    switch (condition.ConditionType) {
        case eCondition::EnoughCash: return data.Wealth->Cash;
        case eCondition::EnoughHonor: return data.Wealth->TotalHonor();
        case eCondition::TownLevel: return data.Wealth->TownLevel;
        case eCondition::AttendanceCnt: return data.Additional->Attendance.AttendedCnt;
        case eCondition::PlayTime_Minutes: return data.Auth->TotalPlayTime.TotalMinutes();
        case eCondition::BaseCustomerKind: return town.Customers->OpendBaseCustomers.size();
        case eCondition::PrepIngredientsClearCnt: return town.Facility->PrepIngredientsGame.ClearCnt;
        case eCondition::GetTipObjCash_Up50Percent: return town.Facility->TipObj.TipEarnedOver50PerCnt;
        case eCondition::TownExpansionStep: return town.ExpansionStep;
        case eCondition::IdenticalFoodGroupCnt: return town.GetIdenticalGroupCnt(eStoreGroup::Group5_Food);
        case eCondition::PickedUpCash: return town.GetTotalPickedUpCnt();
        case eCondition::SpecialQuestClearCnt: return town.Facility->SpecialQuestBoard.QuestClearCnt;
        default: return std::nullopt;
    }
}

}  // namespace

bool Util::IsConditionComplete(const std::vector<OpenCondition>& conditions) {
    // Taken by reference on purpose: the address is compared with that of the first element below,
    // and a copy would never match it.
    return std::ranges::all_of(conditions, [&conditions](const OpenCondition& condition) {
        if (const auto facility = condition.Facility()) {
            return DataMgr::Instance().InGame->Facility->GetFacility(*facility)->IsBuilt();
        }
        // all_of stops at the first failure, so reaching a later element means that those before
        // it held. A lone `None` therefore fails, while TownLevel 3 followed by `None` depends on
        // the town level alone.
        const std::optional<BigValue> counter = Counter(condition);
        // What is no condition repeats the verdict before it.
        if (!counter) return &condition != &conditions.front();
        // A value that cannot be parsed leaves the condition unmet. Reaching the value exactly is
        // enough.
        const std::optional<BigValue> needed = BigValue::Parse(condition.Value);
        return needed && *counter >= *needed;
    });
}
