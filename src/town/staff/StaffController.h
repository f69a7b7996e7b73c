#pragma once

#include <vector>

#include "foundation/objects/Singleton.h"

class CleanerStaff;
class Prefab;
class SiteStaff;

/// Puts the hired staff and the cleaner to work in the town.
class StaffController final : public Singleton<StaffController> {
public:
    void Init();
    void OnLoadCompleteEvent();
    /// Shows this staff member at work if hired, and otherwise takes the figure away.
    void CheckStaffOn(int staffIdx);

    SiteStaff& GetStaff(int staffIdx) const { return *_staffs.at(staffIdx); }
    CleanerStaff& GetCleaner() const { return *_cleanerStaff; }

private:
    void Bind(Binder& bind) override;

    Prefab* _staffAPrefab{};
    Prefab* _staffBPrefab{};
    std::vector<SiteStaff*> _staffs;
    CleanerStaff* _cleanerStaff{};
};
