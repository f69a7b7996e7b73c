/*
 * Runs one tour at a time, from departure to payment. PlayTour fills the slot with an end time and
 * starts a countdown by the second. The remaining time is not saved, but worked out from the end
 * time after a load and on each resume. When it runs out the notice is set, yet the slot stays
 * taken until FinishTourist pays and empties it, so a slot is either free, touring, or ended and
 * unpaid.
 */
#include "model/facilities/TouristAttractionData.h"

#include "foundation/save/Archive.h"
#include "foundation/time/TimeMgr.h"
#include "model/customers/CustomersData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"

namespace {

// With the asset None, the value is an amount of intimacy for the customer.
struct ItemReward {
    eAsset Asset;
    unsigned Value;
};

// Indexed by the item's number, so the rows must keep the order of eTouristItem: Item1 is row 0
// and gives 1 intimacy, Item5 is row 4 and gives 10 gems.
constexpr std::array<ItemReward, ToInt(eTouristItem::Max)> ITEM_REWARDS{{
    {eAsset::None, 1},
    {eAsset::None, 2},
    {eAsset::None, 3},
    {eAsset::None, 4},
    {eAsset::Gem, 10},
    {eAsset::PureHonor, 10},
    {eAsset::StaffFood3, 1},
    {eAsset::AutoToutTicket, 1},
    {eAsset::CashRewardTicket_A, 1},
    {eAsset::LeafRewardTicket_A, 1},
}};
constexpr int TOUR_EXP = 1;

bool IsItem(eTouristItem item) {
    return item > eTouristItem::None && item < eTouristItem::Max;
}

ItemReward RewardOf(eTouristItem item) {
    // The check keeps None, which is -1, and Max from being used as an index.
    return IsItem(item) ? ITEM_REWARDS[ToInt(item)] : ItemReward{eAsset::None, 0};
}

/// Returns the intimacy that the item gave.
int AddRewardFromItem(CustomerData& customer, eTouristItem item) {
    WealthData& wealth = *DataMgr::Instance().Wealth;
    const auto [asset, value] = RewardOf(item);
    if (asset == eAsset::None) {
        customer.AddIntimacyTotalExp(value);
        return static_cast<int>(value);
    }
    asset == eAsset::PureHonor ? wealth.AddPureHonor(value) : wealth.AddItem(asset, value);
    return 0;
}

}  // namespace

void TouristInfoData::Fields(Archive& a) {
    std::vector<std::string> names;
    names.reserve(TouristItem.size());
    // A save needs the names in place before the archive is called. On a load the same list brings
    // the names in, and they are turned back into items below.
    for (const eTouristItem item : TouristItem) names.push_back(EnumName(item));
    a.ByName("CustomerType", CustomerType);
    a("EndTime", EndTime);
    a("TouristItem", names);
    if (!a.IsLoading()) return;

    TouristItem.clear();
    for (const std::string& name : names) {
        const eTouristItem item = ParseEnum<eTouristItem>(name).value_or(eTouristItem::None);
        // A name that is no item is dropped, and so is whatever follows the fifth good one.
        if (IsItem(item) && TouristItem.size() < MAX_ITEM_CNT) TouristItem.push_back(item);
    }
}

void TouristAttractionData::Fields(Archive& a) {
    FacilityData::Fields(a);
    a("TouristInfo1", TouristInfo1);
}

void TouristAttractionData::OnLoadCompleteEvent() {
    // A tour that ended while the game was closed takes the countdown too: its remaining time is
    // zero or less, so the first tick ends it and raises the events. With nobody away, the notice
    // is set if the stop is built.
    HasTourist() ? PlayDecreaseTourTime() : Notice.Set(IsBuilt());
}

void TouristAttractionData::LevelUp(int addLv) {
    FacilityData::LevelUp(addLv);
    Notice.Set(true);
}

void TouristAttractionData::PlayTour(eCustomer customer, const std::vector<eTouristItem>& items) {
    TouristInfo1 = {customer, TimeMgr::Now() + TOUR_TIME, items};
    DataMgr::Instance().BothSave();
    // The assignment above leaves the remaining time at its default, with which the tour counts as
    // ended, until this call works it out.
    PlayDecreaseTourTime();
    OnTourStart.Raise();
    Notice.Set(false);
}

int TouristAttractionData::FinishTourist() {
    if (!IsEndTour1()) return 0;
    // After a resume the time can be up before a tick has noticed it. The countdown is then still
    // on, and is ended here, before the payment.
    if (_bCountingDown) EndCountdown();
    // Emptied first, so that nothing that a payment sets off finds the tour still to be paid.
    const TouristInfoData tour = TouristInfo1;
    TouristInfo1.Clean();

    DataMgr& data = DataMgr::Instance();
    CustomerData& customer = data.InGame->Customers->GetCustomer(tour.CustomerType);
    customer.AddIntimacyTotalExp(TOUR_EXP);
    int addExp = TOUR_EXP;
    // A tour with Item3 and Item5 returns 1 + 3 + 0 = 4, and the 10 gems go to the wallet.
    for (const eTouristItem item : tour.TouristItem) addExp += AddRewardFromItem(customer, item);
    data.BothSave();
    return addExp;
}

eAsset TouristAttractionData::GetTouristItemAsset(eTouristItem item) {
    return RewardOf(item).Asset;
}

unsigned TouristAttractionData::GetTouristItemValue(eTouristItem item) {
    return RewardOf(item).Value;
}

void TouristAttractionData::PlayDecreaseTourTime() {
    CalculateRemainingTime();
    _bCountingDown = true;
    TimeMgr::Instance().DecreaseTimePerSec.AddOnce(this, &TouristAttractionData::DecreaseTourTime);
    TimeMgr::Instance().OnBreakApplicationUnpause.AddOnce(this, &TouristAttractionData::CalculateRemainingTime);
}

void TouristAttractionData::CalculateRemainingTime() {
    TouristInfo1.RemainingTourTime = TouristInfo1.EndTime - TimeMgr::Now();
}

void TouristAttractionData::DecreaseTourTime() {
    // Ticks only subtract. The clock is read again on a resume, which makes up for time spent in
    // the background.
    TouristInfo1.RemainingTourTime -= TimeSpan::FromSeconds(1);
    if (!IsTour1Touring()) EndCountdown();
    OnUpdateTime.Raise();
}

void TouristAttractionData::EndCountdown() {
    // Cleared before OnTourEnd is raised, so that a listener who calls FinishTourist at once does
    // not end the countdown a second time.
    _bCountingDown = false;
    TimeMgr::Instance().DecreaseTimePerSec.RemoveAll(this);
    TimeMgr::Instance().OnBreakApplicationUnpause.RemoveAll(this);
    Notice.Set(true);
    OnTourEnd.Raise();
}
