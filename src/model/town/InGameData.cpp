/*
 * Keeps the town's records, which it builds once, saves and loads, and derives fees, limits and
 * totals from them. Fields reads the saved values; OnLoadCompleteEvent must follow, as it lets the
 * records finish and then works out fees and costs. A later fee change goes from floor to site to
 * town average before the events are raised, so listeners read finished values.
 */
#include "model/town/InGameData.h"

#include "foundation/save/Archive.h"
#include "model/costumes/CostumesData.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffsData.h"
#include "model/staff/ToutData.h"
#include "model/stores/StoreTypesData.h"
#include "model/tables/InfoTableMgr.h"
#include "model/town/SavedLimits.h"
#include "model/wealth/WealthData.h"

namespace {

/// Play leaves a handful in an area, and the town lays every saved piece out.
constexpr int MOST_SAVED_TRASH = 100;

// The deque builds each site in place. The town is still being constructed here, so a site may
// keep the reference but not yet read later members.
std::deque<SiteData> MakeSites(InGameData& town) {
    std::deque<SiteData> sites;
    for (int idx = 0; idx < SiteTable::MAX_SITE_CNT; ++idx) sites.emplace_back(town, idx);
    return sites;
}

template <class Total>
Total SumOverBuiltFloors(const std::deque<SiteData>& sites, auto valueOf) {
    Total total{};
    for (const SiteData& site : sites) {
        for (int idx = 0; idx < site.BuiltFloorNum; ++idx) total += std::invoke(valueOf, site.Floors[idx]);
    }
    return total;
}

}  // namespace

// Members are built in the order of the header, where Sites must stay before Staffs, which
// receives it.
InGameData::InGameData()
    : StoredData("InGameData"),
      Sites(MakeSites(*this)),
      Staffs(std::make_unique<StaffsData>(Sites)),
      Tout(std::make_unique<ToutData>()),
      Facility(std::make_unique<FacilitiesData>()),
      Customers(std::make_unique<CustomersData>()),
      StoreTypes(std::make_unique<StoreTypesData>()),
      Costumes(std::make_unique<CostumesData>()) {}

InGameData::~InGameData() = default;

// Saving and loading share this list, and the names are keys in the save, so Tout stays under
// "Energy".
void InGameData::Fields(Archive& a) {
    a.InRange("ExpansionStep", ExpansionStep, 0, MAX_EXPANSION);
    a.InRange("TutorialStep", TutorialStep, 0, MAX_TUTORIAL);
    a.Fixed("Sites", Sites);
    a("Staffs", *Staffs);
    a("Energy", *Tout);
    a("Facility", *Facility);
    a("Customers", *Customers);
    a("StoreTypes", *StoreTypes);
    a("Costumes", *Costumes);
    a.EachChecked("TrashCnts", TrashCnts, [](int count) { return count >= 0 && count <= MOST_SAVED_TRASH; });
    a.InRange("PickUpTrashCnt", PickUpTrashCnt, 0, MAX_SAVED_COUNT);
    if (!a.IsLoading()) return;

    // Here rather than in each record, which a text may lack.
    for (SiteData& site : Sites) site.ResumeConstruction();
    Tout->StartCatchingUp();
    SetMaxCustomerCnt();
}

void InGameData::OnLoadCompleteEvent() {
    Costumes->OnLoadCompleteEvent();
    Customers->OnLoadCompleteEvent();
    Staffs->OnLoadCompleteEvent();
    Facility->OnLoadCompleteEvent();
    SetAllFSFee();
    SetAllFSLevelUpCost();
    // Comes after SetAllFSFee, which renews the sites' fees but not this average.
    SetAverageAllSiteFee();
}

void InGameData::SaveWithWallet() {
    DataMgr::Instance().Wealth->LocalSave();
    LocalSave();
}

void InGameData::UpdateTutorialStep(int step) {
    // Steps only go forward: at step 3, a call with 2 stays at 3 and one with 9 ends at 5.
    TutorialStep = std::clamp(step, TutorialStep, MAX_TUTORIAL);
    DataMgr::Instance().BothSave();
}

bool InGameData::IsExpandAble() const {
    // The step is checked first because it is also the index into ExpandInfos.
    return ExpansionStep < MAX_EXPANSION &&
           Util::IsConditionComplete(InfoTableMgr::Instance().ExpandInfos[ExpansionStep].OpenConditions);
}

void InGameData::Expand() {
    // Listeners get the step before the increase, while ExpansionStep already holds the new one:
    // from 2 they get 2 and read 3.
    if (IsExpandAble()) OnExpand.Raise(ExpansionStep++);
}

void InGameData::SetAllFSFee() {
    for (SiteData& site : Sites) {
        site.SetAllFSFee();
        site.SetFeeAboutFS();
    }
}

void InGameData::SetAverageAllSiteFee() {
    BigValue sum;
    int earningCnt = 0;
    for (const SiteData& site : Sites) {
        sum += site.AverageFee;
        // Sites without a fee are left out of the divisor: fees of 10, 20 and 0 average 15.
        if (site.AverageFee > 0) ++earningCnt;
    }
    AverageAllSiteFee = sum / earningCnt;
}

void InGameData::SetAllFSLevelUpCost() {
    for (SiteData& site : Sites) site.SetAllFSLevelUpCost();
}

void InGameData::OnChangedFSFee(int siteIdx) {
    Sites[siteIdx].SetFeeAboutFS();
    SetAverageAllSiteFee();
    OnUpdateAnyFee.Raise();
}

void InGameData::FloorStoreLevelUp(int siteIdx, int fsIdx, int addLevel, bool bShowlvUpEffect) {
    SiteData& site = Sites[siteIdx];
    site.Floors[fsIdx].LevelUp(addLevel, bShowlvUpEffect);
    site.SetFeeAboutFS();
    SetAverageAllSiteFee();
    OnFloorStoreLevelUp.Raise(addLevel);
    OnUpdateAnyFee.Raise();
}

void InGameData::SetMaxCustomerCnt() {
    // Holds until the number of built floors changes, then it must be worked out again.
    MaxEnterCustomerCnt = FloorStoreData::VisitableCustomerCnt * GetSumFloorStoreCnt();
}

std::int64_t InGameData::GetTotalFloorStoreLevel() const {
    // Summed in 64 bits, since 22 floors at MAX_SAVED_LEVEL come to 2,200,000,000, more than an
    // int holds.
    return SumOverBuiltFloors<std::int64_t>(Sites, &FloorStoreData::StoreLevel);
}

int InGameData::GetIdenticalGroupCnt(eStoreGroup group) const {
    int count = 0;
    for (const SiteData& site : Sites) {
        count += static_cast<int>(std::ranges::count(site.Floors, group, &FloorStoreData::StoreGroup));
    }
    return count;
}

std::uint64_t InGameData::GetSitesHonor() const {
    return SumOverBuiltFloors<std::uint64_t>(Sites, &FloorStoreData::GetHonor);
}

int InGameData::GetSumFloorStoreCnt() const {
    return SumOverBuiltFloors<int>(Sites, [](const FloorStoreData&) { return 1; });
}

int InGameData::GetSumFacilityOpenCnt() const {
    return static_cast<int>(std::ranges::count_if(Facility->All(), &FacilityData::IsBuilt));
}

BigValue InGameData::GetTotalNotPickedUpCash() const {
    BigValue total;
    for (const SiteData& site : Sites) {
        for (const BigValue& pile : site.NotPickedUpCashes) total += pile;
    }
    return total;
}

std::int64_t InGameData::GetTotalPickedUpCnt() const {
    std::int64_t total = 0;
    for (const SiteData& site : Sites) total += site.PickedUpCashCnt;
    return total;
}

bool InGameData::GetCanToutChatterCustomer(int cnt) const {
    return (cnt == 2 && Sites[0].BuiltFloorNum >= 2) || (cnt == 3 && Sites[1].IsBuilt());
}

void InGameData::AddTrashCnt(int index) {
    ++TrashCnts.at(index);
}

void InGameData::RemoveTrashCnt(int index) {
    // The area's count stops at 0, but each call still adds to the total and tells the quests.
    TrashCnts.at(index) = std::max(TrashCnts.at(index) - 1, 0);
    ++PickUpTrashCnt;
    OnPickUpTrash.Raise(1);
}
