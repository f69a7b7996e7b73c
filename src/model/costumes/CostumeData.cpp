/*
 * Takes one costume from gathered pieces through its levels to a wearer. Level-ups leave the piece
 * total alone: what they spent is worked out from the level, and the balance is the difference.
 * The link to a wearer is held on both sides, so it has to change through ChangeStaff or
 * EmptyMatchedStaff.
 */
#include "model/costumes/CostumeData.h"

#include <numeric>

#include "foundation/save/Archive.h"
#include "foundation/text/StrUtil.h"
#include "model/costumes/CostumesData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffsData.h"
#include "model/tables/InfoTableMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"

namespace {

constexpr unsigned GEMS_PER_SPARE_PIECE = 10;

InGameData& Town() {
    return *DataMgr::Instance().InGame;
}

const std::string& KeyOf(eCostumeType type, int idx) {
    if (type == eCostumeType::eHat) return EnumName(eHat{idx});
    return type == eCostumeType::eScarf ? EnumName(eScarf{idx}) : EnumName(eApron{idx});
}

}  // namespace

CostumeData::CostumeData(eCostumeType type, int idx, CostumesData& parent)
    : CostumeType(type),
      Idx(idx),
      CostumeKey(KeyOf(type, idx)),
      BuffInfo(InfoTableMgr::Instance().GetCostumeInfo(type, idx)),
      _parent(parent) {}

void CostumeData::Fields(Archive& a) {
    a.InRange("PieceCnt", TotalPieceCnt, 0, TotalNeedPieceCnt);
    a.InRange("Level", Level, 0, MAX_LEVEL);
    a.ByName("MatchedStaffKey", MatchedStaff);
    // The total may not fall below what the level has cost, or the unsigned balance would wrap.
    // Level 3 has spent 10 + 20 + 30 = 60, so a loaded total of 40 becomes 60.
    if (a.IsLoading()) TotalPieceCnt = std::max(TotalPieceCnt, SpentPieceCnt());
}

void CostumeData::OnLoadCompleteEvent() {
    // Loading restores only this side of the link. Clearing it first keeps ChangeStaff from
    // emptying the wearer's slot behind another costume's back.
    ChangeStaff(std::exchange(MatchedStaff, eStaffType::None));
}

std::string CostumeData::Name() const {
    return StrUtil::ToI2(CostumeKey);
}

unsigned CostumeData::SpentPieceCnt() const {
    return std::accumulate(NeedPieceCnts.begin(), NeedPieceCnts.begin() + Level, 0U);
}

unsigned CostumeData::GetLevelUpCost(int addLv) const {
    return Level + addLv < MAX_LEVEL ? NeedPieceCnts[Level + addLv] : 0;
}

void CostumeData::AddPiece(unsigned cnt) {
    // With 545 pieces held, 8 more keep 5 and turn the other 3 into 30 gems. The subtraction
    // relies on the total never passing 550.
    const unsigned kept = std::min(cnt, TotalNeedPieceCnt - TotalPieceCnt);
    TotalPieceCnt += kept;
    if (IsLevelUpAble()) _parent.RegisterNoticeList(*this);
    if (cnt > kept)
        DataMgr::Instance().Wealth->OnRewardEarned.Raise(eAsset::Gem, (cnt - kept) * GEMS_PER_SPARE_PIECE, 1);
}

void CostumeData::LevelUp() {
    if (!IsLevelUpAble()) return;
    ++Level;
    if (const auto site = BuffedSiteIdx(BuffInfo.BuffType)) Town().Sites[*site].SetAllFSFee();
    if (const auto stall = BuffedStallIdx(BuffInfo.BuffType)) Town().Facility->GetStall(*stall).SetFee();
    // The notice stays while the rest pays for another level: 35 pieces leave 25 after the first,
    // enough for the 20 of the second.
    if (!IsLevelUpAble()) _parent.RemoveNoticeList(*this);
}

void CostumeData::ChangeStaff(eStaffType staff) {
    EmptyMatchedStaff();
    if (staff == eStaffType::None) return;
    StaffData& wearer = Town().Staffs->GetStaff(staff);
    // The old costume is released through its own object, so that it forgets the wearer too. This
    // also empties the slot, so it must come before SetCostume below.
    if (CostumeData* worn = wearer.Equiped(CostumeType)) worn->EmptyMatchedStaff();
    MatchedStaff = staff;
    wearer.SetCostume(CostumeType, this);
}

void CostumeData::EmptyMatchedStaff() {
    const eStaffType wearer = std::exchange(MatchedStaff, eStaffType::None);
    if (wearer != eStaffType::None) Town().Staffs->GetStaff(wearer).SetCostume(CostumeType, nullptr);
}
