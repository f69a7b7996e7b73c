#pragma once

#include <array>
#include <deque>

#include "engine/core/Math.h"
#include "model/sites/Construction.h"
#include "model/sites/SiteTable.h"
#include "model/stores/FloorStoreData.h"

class InGameData;
class StaffData;

/// One building plot: its floors, the floor being built, its staff and its two piles of cash.
class SiteData final : public BaseData {
public:
    static constexpr int MAX_FLOOR_NUM = 4;
    static constexpr int MAX_DECREASE_ADS_CNT = 3;
    static constexpr int STAFF_CNT = 2;
    static constexpr int FLOORS_PER_STAFF = MAX_FLOOR_NUM / STAFF_CNT;
    static constexpr int PILE_CNT = 2;

    SiteData(InGameData& town, int siteIdx);

    InGameData& Town;
    const int SiteIdx;
    int BuiltFloorNum = 0;
    std::deque<FloorStoreData> Floors;
    /// Staff A and staff B, hired or not.
    std::array<StaffData*, STAFF_CNT> Staffs{};
    BigValue MinFee;
    BigValue AverageFee;
    std::array<BigValue, PILE_CNT> NotPickedUpCashes;
    unsigned PickedUpCashCnt = 0;

    /// Cash has landed in this pile, coming from this place in the world.
    Event<int, Vec2> OnAddNotPickedUpCash;
    /// For the tutorials: raised after a pile was added to or collected.
    Event<> _tutorialAction;

    void Fields(Archive& a) override;
    /// Takes up a construction that was saved.
    void ResumeConstruction();

    std::string SiteName() const { return SiteTable::GetSiteName(SiteIdx); }
    bool CanBuildable() const;
    bool IsBuilt() const { return BuiltFloorNum > 0; }
    bool IsBuildComplete() const { return BuiltFloorNum == MAX_FLOOR_NUM; }
    bool IsStaff1Opend() const { return IsBuilt(); }
    bool IsStaff2Opend() const { return BuiltFloorNum > FLOORS_PER_STAFF; }

    /// True until the floor is collected, even when its time is up.
    bool IsBeingConstruction() const { return _construction.has_value(); }
    bool IsBeingConstructionFloorStore(int fsIdx) const { return _construction && fsIdx == BuiltFloorNum; }
    std::string ConstructionInfo() const;
    int ConstructionDecreaseAdsCnt() const { return _construction ? _construction->SpeedUpCnt : 0; }
    /// In seconds; 0 or less once the floor can be collected.
    int RemainingConstructionTime() const { return _remainingConstructionTime; }

    /// Starts the next floor. The caller pays first.
    void StartBuild();
    /// One speed-up, by an ad or by gems. The caller pays first.
    void DecreaseTime(TimeSpan time);
    void FinishConstruction();
    void DebugTestBuild();

    void SetAllFSFee();
    void SetAllFSLevelUpCost();
    /// The least and the average fee.
    void SetFeeAboutFS();
    void SetStaffBurning(int staffIdx);

    void AddNotPickedUpCash(const BigValue& cash, Vec2 startPos);
    /// Empties a pile and stores it with the wallet, which the caller credits first.
    void PickUpCash(int idx);

    /// The guide quest's current step waits for this floor.
    void OnSetGuideQuest(int siteIdx, int fsIdx);

private:
    void ReadConstruction(const std::string& text);
    void CalculateRemainingConstructionTime();
    void DecreasePerTime();
    void DecreaseRemainingConstructionTime(int sec);
    void StopCountdown();
    void CheckGuideQuest();
    void ReportMilestones() const;

    std::optional<Construction> _construction;
    int _remainingConstructionTime = 0;
    std::optional<int> _guideQuestFSIdx;
};
