/*
 * Owns the costumes, adds up their buffs into fee percentages and tracks which of them can level
 * up. Costumes report to the notice list themselves, when pieces arrive and after a level-up, and
 * listeners hear of it only when the list really changes.
 */
#include "model/costumes/CostumesData.h"

#include "foundation/save/Archive.h"
#include "model/facilities/FacilitiesData.h"

CostumesData::CostumesData() {
    for (const eCostumeType type : EnumValues<eCostumeType>()) {
        // Growing a deque at its end leaves its elements where they are. That matters because the
        // notice list and the wearers point at costumes.
        for (int idx = 0; idx < COSTUMES_PER_TYPE; ++idx) GetCostumes(type).emplace_back(type, idx, *this);
    }
}

void CostumesData::Fields(Archive& a) {
    a.Keyed<eHat>("HatCostumes", GetCostumes(eCostumeType::eHat));
    a.Keyed<eScarf>("ScarfCostumes", GetCostumes(eCostumeType::eScarf));
    a.Keyed<eApron>("ApronCostumes", GetCostumes(eCostumeType::eApron));
}

void CostumesData::OnLoadCompleteEvent() {
    for (CostumeData& costume : _costumes | std::views::join) costume.OnLoadCompleteEvent();
}

CostumeData* CostumesData::GetCostume(eCostumeType type, std::string_view itemKey) {
    for (CostumeData& costume : _costumes | std::views::join) {
        if (costume.CostumeType == type && costume.CostumeKey == itemKey) return &costume;
    }
    return nullptr;
}

void CostumesData::AddCostume(eCostumeType type, std::string_view itemKey, unsigned cnt) {
    // An unknown key adds nothing.
    if (CostumeData* costume = GetCostume(type, itemKey)) costume->AddPiece(cnt);
}

double CostumesData::GetBuffValue(eBuff buffType) const {
    double sum = 0;
    for (const CostumeData& costume : _costumes | std::views::join) {
        // Costumes with the same buff add up, and one not yet made counts 0 because its level is
        // 0.
        if (costume.BuffInfo.BuffType == buffType) sum += costume.BuffValue();
    }
    return sum;
}

double CostumesData::GetBuffValue(int siteIdx) const {
    const eBuff buff = MemberAfter(eBuff::Site1_Fee_Bonus, siteIdx);
    // An index past the last site would land on another buff: 5 reaches Stall1_Fee_Bonus, which is
    // refused here and gives 0.
    return BuffedSiteIdx(buff) ? GetBuffValue(buff) : 0;
}

double CostumesData::GetBuffValue(eFacility facility) const {
    const int stallIdx = FacilitiesData::GetStallIdxFromEnum(facility);
    return stallIdx >= 0 ? GetBuffValue(MemberAfter(eBuff::Stall1_Fee_Bonus, stallIdx)) : 0;
}

void CostumesData::RegisterNoticeList(const CostumeData& costume) {
    // Pieces may arrive many times before a level-up, but the costume is listed and announced
    // once.
    if (std::ranges::count(_noticeOnCostumes, &costume) > 0) return;
    _noticeOnCostumes.push_back(&costume);
    OnUpdateCostumeLvUpNoticeList.Raise();
}

void CostumesData::RemoveNoticeList(const CostumeData& costume) {
    if (std::erase(_noticeOnCostumes, &costume) > 0) OnUpdateCostumeLvUpNoticeList.Raise();
}
