#pragma once

#include <deque>

#include "model/sites/SiteData.h"

class CostumesData;
class CustomersData;
class FacilitiesData;
class StaffsData;
class StoreTypesData;
class ToutData;

/// The root of the town's records. The tree is built once; loading only overwrites its values.
class InGameData final : public StoredData {
public:
    static constexpr int MAX_EXPANSION = 4;
    static constexpr int MAX_TUTORIAL = 5;
    static constexpr int TRASH_AREA_CNT = 5;

    InGameData();
    ~InGameData() override;

    int ExpansionStep = 0;
    int TutorialStep = 0;
    std::deque<SiteData> Sites;
    const std::unique_ptr<StaffsData> Staffs;
    const std::unique_ptr<ToutData> Tout;
    const std::unique_ptr<FacilitiesData> Facility;
    const std::unique_ptr<CustomersData> Customers;
    const std::unique_ptr<StoreTypesData> StoreTypes;
    const std::unique_ptr<CostumesData> Costumes;
    std::array<int, TRASH_AREA_CNT> TrashCnts{};
    std::int64_t PickUpTrashCnt = 0;

    /// The unit in which cash rewards are counted.
    BigValue AverageAllSiteFee;
    int MaxEnterCustomerCnt = 0;

    Event<> OnUpdateAnyFee;
    /// Quests count these three.
    Event<std::int64_t> OnFloorStoreLevelUp;
    Event<std::int64_t> OnBuildSiteEvent;
    Event<std::int64_t> OnPickUpTrash;
    /// Main listens, and hides this tree group.
    Event<int> OnExpand;
    /// A floor was started or finished. NoticeBuildingList listens.
    Event<> OnConstructionChanged;
    /// The site refreshes its tap areas, BtnFastLevelUp checks itself and the hire notice searches again.
    Event<SiteData&> OnFloorFinished;
    /// The first site has its third floor. CustomerController listens, and runs PlayGuestSpawnProcess(5, false).
    Event<> OnGuestsInvited;
    /// An empty floor of this site got a store. SiteParent runs CheckBuildSite and CustomerController
    /// UpdateMaxEnterCustomerCnt. BtnFastLevelUp does not listen: the store change screen updates it after any change.
    Event<int> OnFirstStore;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();
    /// Stores the town and the wallet in one flush, so that what moved between them is neither lost nor doubled.
    void SaveWithWallet();

    bool IsTutorialClear() const { return TutorialStep >= MAX_TUTORIAL; }
    void UpdateTutorialStep(int step);
    bool IsExpandAble() const;
    /// The caller saves.
    void Expand();

    /// Leaves AverageAllSiteFee as it is.
    void SetAllFSFee();
    void SetAverageAllSiteFee();
    void SetAllFSLevelUpCost();
    void OnChangedFSFee(int siteIdx);
    /// The caller pays, and saves.
    void FloorStoreLevelUp(int siteIdx, int fsIdx, int addLevel, bool bShowlvUpEffect);
    void SetMaxCustomerCnt();

    std::int64_t GetTotalFloorStoreLevel() const;
    int GetIdenticalGroupCnt(eStoreGroup group) const;
    std::uint64_t GetSitesHonor() const;
    int GetSumFloorStoreCnt() const;
    static constexpr int GetSumFloorStoreMaxCnt() { return SiteTable::MAX_SITE_CNT * SiteData::MAX_FLOOR_NUM; }
    int GetSumFacilityOpenCnt() const;
    BigValue GetTotalNotPickedUpCash() const;
    std::int64_t GetTotalPickedUpCnt() const;
    /// Whether a chatting group of this size can be touted.
    bool GetCanToutChatterCustomer(int cnt) const;

    void AddTrashCnt(int index);
    void RemoveTrashCnt(int index);
};
