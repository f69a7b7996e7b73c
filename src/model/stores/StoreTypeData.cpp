/*
 * Handles the opening and upgrading of a single store type, with UpgradeLevel as the one state
 * behind both: 0 is closed, and opening is simply the first level. Each level change goes through
 * LevelUpUpgradeLevel, which raises the events that floors and notices depend on. Opening also
 * announces the type, so that it can be shown as new.
 */
#include "model/stores/StoreTypeData.h"

#include "foundation/analytics/FBAnalytics.h"
#include "foundation/save/Archive.h"
#include "model/save/DataMgr.h"
#include "model/stores/StoreTypesData.h"
#include "model/town/SavedLimits.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"

namespace {

constexpr std::array<unsigned, ToInt(eStoreType::Max)> HONOR_TO_OPEN{0,    190,  420,  680,  1090, 1560, 2100, 2760,
                                                                     3650, 4470, 5370, 6300, 7480, 9490, 11600};
constexpr int BASE_HONOR = 10;
constexpr int HONOR_PER_TYPE = 20;

constexpr double COST_PER_LEVEL = 1e14;
constexpr double COST_POWER = 8;
constexpr double COST_SCALE = 0.5;
/// In single precision on purpose: the prices depend on its last digits.
constexpr double COST_STEEPENING = 3.8f;

// Donut starts at level 1 and so is open from the beginning. Fields uses the same value as the
// lower bound of the saved level.
unsigned FirstLevel(const StoreInfo& info) {
    return info.StoreType == eStoreType::Donut ? 1 : 0;
}

}  // namespace

StoreTypeData::StoreTypeData(const StoreInfo& info, StoreTypesData& parent)
    : Info(info),
      Parent(parent),
      PurchaseCostHonor(HONOR_TO_OPEN[ToInt(info.StoreType)]),
      UpgradeLevel(FirstLevel(info)) {}

void StoreTypeData::Fields(Archive& a) {
    a.InRange("UpgradeLevel", UpgradeLevel, FirstLevel(Info), MAX_SAVED_LEVEL);
    a("VisitedCnt", VisitedCnt);
}

std::string StoreTypeData::Name() const {
    return StrUtil::GetStoreName(Info.StoreType);
}

bool StoreTypeData::IsPurchaseAble() const {
    return Util::IsConditionComplete(Info.OpenConditions) &&
           DataMgr::Instance().Wealth->IsEnoughHonor(PurchaseCostHonor);
}

std::uint64_t StoreTypeData::GetHonor() const {
    return BASE_HONOR + HONOR_PER_TYPE * ToInt(Info.StoreType);
}

BigValue StoreTypeData::GetUpgradeCost(int addLv) const {
    // Converted before adding, so that the unsigned level and the signed addLv are not mixed in
    // integer arithmetic.
    const double level = static_cast<double>(UpgradeLevel) + addLv;
    // The linear term is the larger one up to level 20; from level 21 the power term overtakes it.
    return BigValue(level * COST_PER_LEVEL) +
           std::pow(level, COST_POWER) * COST_SCALE * std::pow(level + 1, COST_STEEPENING);
}

BigValue StoreTypeData::GetSumUpgradeCost(int addLv) const {
    BigValue sum;
    for (int step = 0; step < addLv; ++step) sum += GetUpgradeCost(step);
    return sum;
}

void StoreTypeData::OnPurchase() {
    // A type that is already open is left alone, so a repeated call cannot add a second level.
    if (IsOpen() || !Util::IsConditionComplete(Info.OpenConditions)) return;
    // This precedes the honor calculation because GetStoreTypesHonor counts open types only.
    LevelUpUpgradeLevel(1);
    DataMgr::Instance().Wealth->CalculateAdditionalHonor(true);
    DataMgr::Instance().BothSave();
    Announce();
    FBAnalytics::Send("StoreType_Open_" + EnumName(Info.StoreType));
}

void StoreTypeData::TestOpen() {
    // For an open type this adds 0 levels but still raises the events.
    LevelUpUpgradeLevel(IsOpen() ? 0 : 1);
    Announce();
}

void StoreTypeData::LevelUpUpgradeLevel(int addLv) {
    // Floors recompute their fees from this level when OnUpgrade is raised, so it must change
    // before the events.
    UpgradeLevel += addLv;
    Parent.OnUpgradeLevelChanged.Raise();
    OnUpgrade.Raise();
}

void StoreTypeData::Announce() {
    Parent.OnNewStoreType.Raise(Info.StoreType);
    // The flag is not among the saved Fields, and it stays up until OffNew.
    _bNew = true;
}
