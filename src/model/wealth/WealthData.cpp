/*
 * Holds the player's money, tickets, foods and honor, and derives the town level from the honor.
 * Cash, gems, leaves and items change through the Change helpers, which stop at zero, and an event
 * then tells the listeners if the kind has one. Honor has two parts, the stored PureHonor and a
 * sum taken from the town; SetTownLevel turns their total into a level and a remainder. Neither
 * that sum nor the level is among the saved fields, so OnLoadCompleteEvent has to work them out
 * again after loading.
 */
#include "model/wealth/WealthData.h"

#include <numeric>

#include "engine/core/Log.h"
#include "foundation/save/Archive.h"
#include "foundation/util/Util.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/stores/StoreTypesData.h"
#include "model/town/InGameData.h"

namespace {

// Indexed by TownLevel - 1: level 1 brings 0 customers, level 2 brings 2 and level 10 brings 3.
constexpr std::array<int, WealthData::MAX_TOWN_LEVEL> TOWN_LEVEL_AUTO_TOUT_CUSTOMER_CNT{0, 2, 2, 2, 3, 3, 3, 3, 3, 3};
constexpr int AUTO_TOUT_BASE_DELAY = 66;
constexpr int AUTO_TOUT_DELAY_PER_LEVEL = 3;
// PureHonor is unsigned, but is kept within what a signed 64-bit number can hold.
constexpr std::uint64_t MAX_SAVED_HONOR = std::numeric_limits<std::int64_t>::max();

InGameData& Town() {
    return *DataMgr::Instance().InGame;
}

/// Callers check the balance before spending, so going below nothing is their fault: it is logged, and stops at 0.
constexpr std::string_view OVERSPENT = "Spent {} with only {} held";

/// Stops at either end, where an unsigned count would wrap.
void Change(unsigned& count, std::int64_t by) {
    // The sum is made in signed 64 bits: 3 held and 5 spent gives -2, which is logged and then
    // stored as 0.
    if (count + by < 0) Log::Error(OVERSPENT, -by, count);
    count = static_cast<unsigned>(std::clamp<std::int64_t>(count + by, 0, std::numeric_limits<unsigned>::max()));
}

void Change(BigValue& amount, const BigValue& by) {
    if (amount + by < BigValue{}) Log::Error(OVERSPENT, (0 - by).ToString(), amount.ToString());
    amount = std::max(amount + by, BigValue{});
}

}  // namespace

void WealthData::Fields(Archive& a) {
    a.AtLeast("Cash", Cash, 0);
    a("Gem", Gem);
    a("AdsPoint", AdsPoint);
    a.AtLeast("Leaf", Leaf, 0);
    a.InRange("PureHonor", PureHonor, 0, MAX_SAVED_HONOR);
    a.Keyed<eStaffFood>("StaffFoodStocks", StaffFoodStocks);
    a("AutoToutTicket", AutoToutTicket);
    a("AdsSkipTicket", AdsSkipTicket);
    a("CashRewardTicket_A", CashRewardTicket_A);
    a("CashRewardTicket_B", CashRewardTicket_B);
    a("CashRewardTicket_C", CashRewardTicket_C);
    a("LeafRewardTicket_A", LeafRewardTicket_A);
    a("LeafRewardTicket_B", LeafRewardTicket_B);
    a("LeafRewardTicket_C", LeafRewardTicket_C);
}

void WealthData::OnLoadCompleteEvent() {
    // This finds the level that the next call indexes with. Being quiet, it returns before it
    // would set the tout values itself, so they need their own call.
    CalculateAdditionalHonor(false);
    SetTownLevelAutoToutInfo();
}

void WealthData::Save() {
    LocalSave();
}

void WealthData::AddCash(const BigValue& earnedCash) {
    Change(Cash, earnedCash);
    OnUpdateCash.Raise();
}

void WealthData::AddCashOfAverageSite(const BigValue& cnt) {
    AddCash(Town().AverageAllSiteFee * cnt);
}

void WealthData::SubtractCash(const BigValue& consumedCash, Action postProcessingEvent) {
    Change(Cash, 0 - consumedCash);
    // Runs when the cash is gone but before the listeners and the save, so whatever it changes in
    // the wallet is stored in the same step.
    Invoke(std::move(postProcessingEvent));
    OnUpdateCash.Raise();
    Save();
}

// Gems move only by the player's doing, and so are stored with the step; cash that the town earns by itself waits for
// the auto-save, while cash spent goes with the step that spends it.
void WealthData::AddGem(unsigned gem) {
    Change(Gem, gem);
    OnUpdateGem.Raise();
    Save();
}

void WealthData::SubtractGem(unsigned gem, Action postProcessingEvent) {
    Change(Gem, -std::int64_t{gem});
    Invoke(std::move(postProcessingEvent));
    OnUpdateGem.Raise();
    Save();
}

void WealthData::AddLeaf(const BigValue& leaf) {
    Change(Leaf, leaf);
    Save();
    OnUpdateLeaf.Raise();
}

void WealthData::AddLeafOfAverageStall(const BigValue& cnt) {
    AddLeaf(Town().Facility->AverageStallFee * cnt);
}

void WealthData::SubtractLeaf(const BigValue& leaf, Action postProcessingEvent) {
    Change(Leaf, 0 - leaf);
    Invoke(std::move(postProcessingEvent));
    Save();
    OnUpdateLeaf.Raise();
}

void WealthData::AddPureHonor(std::uint64_t honor) {
    // Adds only the room left below the limit, so the sum can neither pass it nor wrap.
    PureHonor += std::min(honor, MAX_SAVED_HONOR - PureHonor);
    SetTownLevel(true);
    OnUpdateHonor.Raise();
    Save();
}

// Maps a kind to its counter and event, so that adding, consuming and counting share one table.
// The pointers lead into this wallet. The three cash tickets share an event, as do the three leaf
// tickets.
WealthData::Stock WealthData::StockOf(eAsset type) {
    switch (type) {
        case eAsset::Gem: return {&Gem, &OnUpdateGem};
        case eAsset::AutoToutTicket: return {&AutoToutTicket, &OnUpdateAutoToutTicket};
        case eAsset::AdsSkipTicket: return {&AdsSkipTicket, &OnUpdateAdsSkipTicket};
        case eAsset::CashRewardTicket_A: return {&CashRewardTicket_A, &OnUpdateCashTicket};
        case eAsset::CashRewardTicket_B: return {&CashRewardTicket_B, &OnUpdateCashTicket};
        case eAsset::CashRewardTicket_C: return {&CashRewardTicket_C, &OnUpdateCashTicket};
        case eAsset::LeafRewardTicket_A: return {&LeafRewardTicket_A, &OnUpdateLeafTicket};
        case eAsset::LeafRewardTicket_B: return {&LeafRewardTicket_B, &OnUpdateLeafTicket};
        case eAsset::LeafRewardTicket_C: return {&LeafRewardTicket_C, &OnUpdateLeafTicket};
        default: break;
    }
    const auto food = Util::ConvertType<eStaffFood>(type);
    if (food == eStaffFood::None || food == eStaffFood::Max) return {};
    // Foods have a counter but no event, so a change of stock is announced to nobody.
    return {&StaffFoodStocks[ToInt(food)]};
}

void WealthData::ChangeItem(eAsset type, std::int64_t change) {
    const Stock stock = StockOf(type);
    // A kind without a counter changes nothing here, yet the wallet is still saved.
    if (stock.Count) Change(*stock.Count, change);
    if (stock.OnChange) stock.OnChange->Raise();
    Save();
}

void WealthData::AddItem(eAsset type, unsigned cnt) {
    if (type == eAsset::Cash) AddCashOfAverageSite(cnt);
    // Runs for cash too: AddCash does not save, so the save in ChangeItem is what stores it.
    ChangeItem(type, cnt);
}

void WealthData::ConsumeItem(eAsset type, unsigned cnt) {
    ChangeItem(type, -std::int64_t{cnt});
}

unsigned WealthData::GetItemCnt(eAsset type) {
    const unsigned* count = StockOf(type).Count;
    return count && type != eAsset::Gem ? *count : 0;
}

std::int64_t WealthData::TotalFoodStock() const {
    return std::accumulate(StaffFoodStocks.begin(), StaffFoodStocks.end(), std::int64_t{0});
}

void WealthData::CalculateAdditionalHonor(bool IsAddedExp) {
    const InGameData& town = Town();
    // Summed afresh and assigned, not added, so calling this repeatedly counts nothing twice.
    _additionalHonor = town.GetSitesHonor() + town.Facility->GetFacilitiesHonor() +
                       town.Customers->GetCustomersHonor() + town.StoreTypes->GetStoreTypesHonor();
    SetTownLevel(IsAddedExp);
    OnUpdateHonor.Raise();
}

// Pays for one level after another until the rest is too small. 1500 honor pays 300 and 1148,
// which gives level 3 with 52 remaining. Past the last entry the level stays at 10 and the
// remainder keeps growing.
WealthData::Rank WealthData::RankOf(std::uint64_t honor) {
    Rank rank{.Remaining = honor};
    for (const std::uint64_t need : TOWNLEVEL_NEED_HONOR) {
        if (rank.Remaining < need) break;
        rank.Remaining -= need;
        ++rank.Level;
    }
    return rank;
}

void WealthData::SetTownLevel(bool IsAddedExp) {
    const int oldLevel = TownLevel;
    const Rank rank = RankOf(TotalHonor());
    TownLevel = rank.Level;
    RemainingHonor = rank.Remaining;
    // The level and remainder are already stored here, even if the level fell; only a rise goes
    // further.
    if (TownLevel <= oldLevel) return;

    Town().Customers->CheckOpenConditionAllBaseCustomer();
    // A quiet rise, as after loading, still checks the customers above but celebrates nothing.
    if (!IsAddedExp) return;
    SetTownLevelAutoToutInfo();
    OnCelebrateRank.Raise();
    OnTownLevelUp.Raise();
}

void WealthData::SetTownLevelAutoToutInfo() {
    // RankOf yields 1 to 10, so the index stays within the table. The delay below falls from 63 at
    // level 1 to 36 at level 10.
    TownLevelAutoToutCustomerCnt = TOWN_LEVEL_AUTO_TOUT_CUSTOMER_CNT[TownLevel - 1];
    TownLevelAutoToutDelay = AUTO_TOUT_BASE_DELAY - AUTO_TOUT_DELAY_PER_LEVEL * TownLevel;
}
