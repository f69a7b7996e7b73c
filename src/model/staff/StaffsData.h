#pragma once

#include <deque>

#include "model/staff/StaffData.h"

/// The ten staff members.
class StaffsData final : public BaseData {
public:
    explicit StaffsData(std::deque<SiteData>& sites);

    /// By eStaffType.
    std::deque<StaffData> Staffs;
    unsigned FeedStaffCnt = 0;

    /// Quests count this.
    Event<std::int64_t> OnFeedStaff;
    /// A story reward of this site's staff appeared or was taken. NoticeStaffManage listens: CheckRewardState.
    Event<int> OnStoryRewardChanged;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();

    StaffData& GetStaff(eStaffType type) { return Staffs.at(ToInt(type)); }
    /// The caller takes the food, and saves.
    void FeedStaff(eStaffType staff, int exp);
};
