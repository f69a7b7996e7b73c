/*
 * Owns the facilities' records and reaches them in two ways: by member for saving and loading, and
 * through a pointer table in eFacility order for lookup, levelling and the honor total. Stalls
 * have a numbering of their own, from 0 to 4, which two static methods translate to and from
 * eFacility.
 */
#include "model/facilities/FacilitiesData.h"

#include <algorithm>

#include "foundation/save/Archive.h"

namespace {

// The stalls are scattered through eFacility, at 4, 8, 12, 16 and 20, so their index cannot be had
// by subtraction.
constexpr std::array<eFacility, FacilitiesData::STALL_CNT> STALL_TYPES{
    eFacility::Stall1, eFacility::Stall2, eFacility::Stall3, eFacility::Stall4, eFacility::Stall5};

}  // namespace

// Each pointer's place must equal its facility's enum value, or a lookup returns the wrong record.
// The pointers lead into this very object, so it has to stay where it is.
FacilitiesData::FacilitiesData()
    : _allFacility{&AutoTout,
                   &QueueSign,
                   &BonusCashBar,
                   &PrepIngredientsGame,
                   Stalls.data(),
                   &EntranceSign,
                   &SpecialQuestBoard,
                   &TipObj,
                   &Stalls[1],
                   &TouristAttraction,
                   &FirstFloorRoad,
                   &BGMList,
                   &Stalls[2],
                   &Stairs1,
                   &Streetlamp1,
                   &Farm1,
                   &Stalls[3],
                   &SecondFloorRoad,
                   &Fence,
                   &Farm2,
                   &Stalls[4],
                   &Streetlamp2} {}

void FacilitiesData::Fields(Archive& a) {
    a("AutoTout", AutoTout);
    a("QueueSign", QueueSign);
    a("Stalls", Stalls);
    a("PrepIngredientsGame", PrepIngredientsGame);
    a("TipObj", TipObj);
    a("BGMList", BGMList);
    a("TouristAttraction", TouristAttraction);
    a("SpecialQuestBoard", SpecialQuestBoard);
    a("BonusCashBar", BonusCashBar);
    // The enum name is the save key here, so renaming one of these enumerators would cut it off
    // from its saved record.
    for (FacilityData* decoration : {&EntranceSign, &FirstFloorRoad, &Stairs1, &Streetlamp1, &Farm1, &SecondFloorRoad,
                                     &Fence, &Farm2, &Streetlamp2}) {
        a(EnumName(decoration->Type), *decoration);
    }
}

void FacilitiesData::OnLoadCompleteEvent() {
    for (StallData& stall : Stalls) stall.OnLoadCompleteEvent();
    // Follows the stalls' own load step, because it adds up their fees.
    SetAverageStallFee();
    AutoTout.OnLoadCompleteEvent();
    SpecialQuestBoard.OnLoadCompleteEvent();
    TouristAttraction.OnLoadCompleteEvent();
    PrepIngredientsGame.OnLoadCompleteEvent();
    BGMList.OnLoadCompleteEvent();
    BonusCashBar.OnLoadCompleteEvent();
}

FacilityData* FacilitiesData::GetFacility(eFacility facilityType) const {
    // None is -1 and Max is one past the end; both would index outside the table.
    return facilityType > eFacility::None && facilityType < eFacility::Max ? _allFacility[ToInt(facilityType)]
                                                                           : nullptr;
}

int FacilitiesData::GetStallIdxFromEnum(eFacility stallType) {
    // Stall3 gives 2. The -1 for other types makes GetStall throw, through at().
    const auto* const found = std::ranges::find(STALL_TYPES, stallType);
    return found == STALL_TYPES.end() ? -1 : static_cast<int>(found - STALL_TYPES.begin());
}

eFacility FacilitiesData::GetStallEnumFromIdx(int idx) {
    return idx >= 0 && idx < STALL_CNT ? STALL_TYPES[idx] : eFacility::None;
}

void FacilitiesData::FacilityLevelUp(eFacility type, int addLv) {
    // For None or Max at() throws, so the event is not raised.
    _allFacility.at(ToInt(type))->LevelUp(addLv);
    OnFacilityLevelUp.Raise(1);
}

void FacilitiesData::SetAllStallFee() {
    for (StallData& stall : Stalls) stall.SetFee();
}

void FacilitiesData::SetAllStallLevelUpCost() {
    for (StallData& stall : Stalls) stall.SetLevelUpCost();
}

void FacilitiesData::SetAverageStallFee() {
    BigValue sum;
    for (const StallData& stall : Stalls) {
        if (stall.IsBuilt()) sum += stall.CalculatedFee;
    }
    // With two stalls built, at fees of 100 and 200, the average is 300 / 5 = 60.
    AverageStallFee = sum / STALL_CNT;
}

std::uint64_t FacilitiesData::GetFacilitiesHonor() const {
    std::uint64_t honor = 0;
    for (const FacilityData* facility : _allFacility) {
        // Being built is what counts, not the level: the tout desk and the queue sign together
        // give 20 + 40 = 60.
        if (facility->IsBuilt()) honor += facility->GetHonor();
    }
    return honor;
}
