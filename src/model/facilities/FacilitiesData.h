#pragma once

#include "model/facilities/AutoToutData.h"
#include "model/facilities/BGMListData.h"
#include "model/facilities/BonusCashBarData.h"
#include "model/facilities/PrepIngredientsGameData.h"
#include "model/facilities/StallData.h"
#include "model/facilities/TipObjData.h"
#include "model/facilities/TouristAttractionData.h"
#include "model/quests/SpecialQuestBoardData.h"

/// The records of all the town's facilities.
class FacilitiesData final : public BaseData {
public:
    static constexpr int STALL_CNT = 5;

    FacilitiesData();

    AutoToutData AutoTout;
    FacilityData QueueSign{eFacility::QueueSign};
    std::array<StallData, STALL_CNT> Stalls{StallData(0), StallData(1), StallData(2), StallData(3), StallData(4)};
    PrepIngredientsGameData PrepIngredientsGame;
    TipObjData TipObj;
    BGMListData BGMList;
    TouristAttractionData TouristAttraction;
    SpecialQuestBoardData SpecialQuestBoard;
    BonusCashBarData BonusCashBar;
    FacilityData EntranceSign{eFacility::EntranceSign};
    FacilityData FirstFloorRoad{eFacility::FirstFloorRoad};
    FacilityData Stairs1{eFacility::Stairs1};
    FacilityData Streetlamp1{eFacility::Streetlamp1};
    FacilityData Farm1{eFacility::Farm1};
    FacilityData SecondFloorRoad{eFacility::SecondFloorRoad};
    FacilityData Fence{eFacility::Fence};
    FacilityData Farm2{eFacility::Farm2};
    FacilityData Streetlamp2{eFacility::Streetlamp2};

    /// The unit of leaf rewards: the built stalls' fees, divided by all five.
    BigValue AverageStallFee;

    /// With 1 after each FacilityLevelUp, however many levels it bought.
    Event<std::int64_t> OnFacilityLevelUp;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();

    /// Null for what is no facility.
    FacilityData* GetFacility(eFacility facilityType) const;
    const std::vector<FacilityData*>& All() const { return _allFacility; }
    StallData& GetStall(int idx) { return Stalls.at(idx); }
    StallData& GetStall(eFacility stallType) { return GetStall(GetStallIdxFromEnum(stallType)); }
    /// -1 for what is no stall.
    static int GetStallIdxFromEnum(eFacility stallType);
    static eFacility GetStallEnumFromIdx(int idx);

    void FacilityLevelUp(eFacility type, int addLv);
    void SetAllStallFee();
    void SetAllStallLevelUpCost();
    void SetAverageStallFee();
    std::uint64_t GetFacilitiesHonor() const;

private:
    /// In the order of eFacility.
    std::vector<FacilityData*> _allFacility;
};
