/*
 * Subscribes to the data records and turns their changes into badge states through NoticeMgr.
 * Simple notices are passed on as they come, while mail, quests and tickets are worked out again
 * from the records. Prices take two stages: an Update method finds the cheapest open offer when
 * the offers change, and a Check method compares that stored cost with the balance, which is all
 * that a change of money needs. DataMgr's records must exist before construction, since the
 * constructor reads them.
 */
#include "presentation/notices/NoticeWatchers.h"

#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/mail/PostBoxData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffsData.h"
#include "model/stores/StoreTypesData.h"
#include "model/tables/Infos.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/notices/NoticeMgr.h"

namespace {

InGameData& Town() {
    return *DataMgr::Instance().InGame;
}

WealthData& Wallet() {
    return *DataMgr::Instance().Wealth;
}

void Set(eBadge badge, bool on) {
    NoticeMgr::Instance().Set(badge, on);
}

// Zero stands for no candidate yet, so the first cost is taken as it is: 500, 300, 400 leaves 500,
// then 300, then 300.
void KeepCheapest(BigValue& cheapest, const BigValue& cost) {
    if (cheapest == 0 || cost < cheapest) cheapest = cost;
}

}  // namespace

NoticeWatchers::NoticeWatchers() {
    const DataMgr& data = DataMgr::Instance();
    FacilitiesData& facilities = *Town().Facility;
    AdditionalData& additional = *data.Additional;

    Follow(eBadge::Attendance, additional.Attendance.Notice);
    Follow(eBadge::GuideQuest, additional.GuideQuest.Notice);
    Follow(eBadge::PrepIngredients, facilities.PrepIngredientsGame.Notice);
    Follow(eBadge::TouristAttraction, facilities.TouristAttraction.Notice);
    Follow(eBadge::SpecialQuest, facilities.SpecialQuestBoard.Notice);

    data.PostBox->PersonalNotice.OnSet.Add(this, &NoticeWatchers::CheckPostBox);
    data.PostBox->OfficialNotice.OnSet.Add(this, &NoticeWatchers::CheckPostBox);
    // The events report only later changes, so this direct call gives the badge its starting
    // state. CheckQuests and CheckTickets are called below for the same reason.
    CheckPostBox();

    for (Event<>* event : {&additional.DailyQuest.OnNotice, &additional.DailyQuest.OnReset,
                           &additional.Achievement.OnNotice, &NoticeMgr::Instance().OnQuestClaimed}) {
        event->Add(this, &NoticeWatchers::CheckQuests);
    }
    CheckQuests();

    for (Event<>* event : {&Wallet().OnUpdateAutoToutTicket, &Wallet().OnUpdateCashTicket, &Wallet().OnUpdateLeafTicket,
                           &facilities.AutoTout.OnStateUpdateAutoTout}) {
        event->Add(this, &NoticeWatchers::CheckTickets);
    }
    CheckTickets();

    Town().Customers->OnBaseCustomersGettableReward.Add(this, [](int count) { Set(eBadge::Customer, count > 0); });
    WatchPrices();
}

void NoticeWatchers::Follow(eBadge badge, NoticeState& state) {
    state.OnSet.Add(this, [badge](bool on) { Set(badge, on); });
    Set(badge, state.IsOn());
}

void NoticeWatchers::WatchPrices() {
    Town().OnConstructionChanged.Add(this, &NoticeWatchers::UpdateBuildingCosts);
    for (const eFacility type : EnumValues<eFacility>()) {
        Town().Facility->GetFacility(type)->OnLevelChanged.Add(this, &NoticeWatchers::UpdateBuildingCosts);
    }
    Wallet().OnUpdateCash.Add(this, &NoticeWatchers::CheckBuildingCosts);
    UpdateBuildingCosts();

    Town().StoreTypes->OnUpgradeLevelChanged.Add(this, &NoticeWatchers::UpdateUpgradeCosts);
    Wallet().OnUpdateLeaf.Add(this, &NoticeWatchers::CheckUpgradeCosts);
    UpdateUpgradeCosts();
}

// Either notice leads here and both are read, so switching one off leaves the badge on while the
// other is on.
void NoticeWatchers::CheckPostBox() {
    const PostBoxData& box = *DataMgr::Instance().PostBox;
    Set(eBadge::PostBox, box.PersonalNotice.IsOn() || box.OfficialNotice.IsOn());
}

void NoticeWatchers::CheckQuests() {
    const AdditionalData& additional = *DataMgr::Instance().Additional;
    Set(eBadge::DailyQuest, std::ranges::any_of(additional.DailyQuest.Quests, &DailyQuestItemData::IsClaimable));
    Set(eBadge::Achievement,
        std::ranges::any_of(additional.Achievement.Achievements, &AchievementItemData::IsClaimable));
}

void NoticeWatchers::CheckTickets() {
    // A ticket counts only while no auto tout is playing, which is why the constructor also
    // listens to OnStateUpdateAutoTout.
    Set(eBadge::AutoTout,
        Wallet().IsHaveItem(eAsset::AutoToutTicket) && !Town().Facility->AutoTout.IsPlayingAutoTout());
    // The range relies on the order of eAsset: whatever is declared between these two tickets
    // counts too.
    Set(eBadge::Shop, std::ranges::any_of(EnumValues<eAsset>(), [](eAsset asset) {
            return asset >= eAsset::CashRewardTicket_A && asset <= eAsset::LeafRewardTicket_C &&
                   Wallet().IsHaveItem(asset);
        }));
}

void NoticeWatchers::UpdateBuildingCosts() {
    // KeepCheapest never raises a cost, so without this reset a bought offer would stay the
    // minimum: once the 300 of 300 and 500 is built, 500 must take over.
    _siteMinCost = _facilityMinCost = 0;
    for (const SiteData& site : Town().Sites) {
        if (!site.CanBuildable() || site.IsBeingConstruction() || site.IsBuildComplete()) continue;
        KeepCheapest(_siteMinCost, SiteTable::GetConstructionCost(site.SiteIdx, site.BuiltFloorNum));
    }
    for (const eFacility type : EnumValues<eFacility>()) {
        const FacilityData& facility = *Town().Facility->GetFacility(type);
        if (facility.IsBuilt() || !Util::IsConditionComplete(facility.Info.OpenConditions)) continue;
        KeepCheapest(_facilityMinCost, facility.PurchaseCost);
    }
    CheckBuildingCosts();
}

// A minimum of 0 means that nothing is for sale, and the first test then keeps the badge off,
// whatever the balance.
void NoticeWatchers::CheckBuildingCosts() {
    Set(eBadge::Site, _siteMinCost > 0 && Wallet().IsEnoughCash(_siteMinCost));
    Set(eBadge::Facility, _facilityMinCost > 0 && Wallet().IsEnoughCash(_facilityMinCost));
}

void NoticeWatchers::UpdateUpgradeCosts() {
    _groupMinCosts = {};
    for (const eStoreType type : EnumValues<eStoreType>()) {
        const StoreTypeData& store = Town().StoreTypes->Stores.at(ToInt(type));
        // Closed stores are left out, so a group with no open store keeps 0 and its badge stays
        // off.
        if (store.IsOpen()) KeepCheapest(_groupMinCosts.at(ToInt(Util::GetStoreGroup(type))), store.GetUpgradeCost(0));
    }
    CheckUpgradeCosts();
}

void NoticeWatchers::CheckUpgradeCosts() {
    // Cost n belongs to badge StoreGroup0 + n, so the third cost sets StoreGroup2. The groups must
    // stay consecutive in eBadge, in the order of the array.
    for (int badge = ToInt(eBadge::StoreGroup0); const BigValue& cost : _groupMinCosts) {
        Set(eBadge{badge++}, cost > 0 && Wallet().IsEnoughLeaf(cost));
    }
}
