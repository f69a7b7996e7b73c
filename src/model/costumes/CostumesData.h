#pragma once

#include <deque>

#include "engine/core/Event.h"
#include "model/costumes/CostumeData.h"

/// The thirty costumes, and the fee bonuses that they add up to.
class CostumesData final : public BaseData {
public:
    CostumesData();

    /// The list of costumes that can level up has changed.
    Event<> OnUpdateCostumeLvUpNoticeList;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();

    /// The ten of one type, in order.
    std::deque<CostumeData>& GetCostumes(eCostumeType type) { return _costumes.at(ToInt(type)); }
    /// Null when there is none such.
    CostumeData* GetCostume(eCostumeType type, std::string_view itemKey);
    void AddCostume(eCostumeType type, std::string_view itemKey, unsigned cnt);

    /// In percent: of a buff, of a site's floors, and of a stall (0 for any other facility).
    double GetBuffValue(eBuff buffType) const;
    double GetBuffValue(int siteIdx) const;
    double GetBuffValue(eFacility facility) const;

    bool IsCostumeLvUpNoticeOn() const { return !_noticeOnCostumes.empty(); }
    void RegisterNoticeList(const CostumeData& costume);
    void RemoveNoticeList(const CostumeData& costume);

private:
    std::array<std::deque<CostumeData>, ToInt(eCostumeType::Max)> _costumes;
    std::vector<const CostumeData*> _noticeOnCostumes;
};
