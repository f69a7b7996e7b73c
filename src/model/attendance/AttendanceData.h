#pragma once

#include <array>
#include <cstdint>

#include "foundation/save/BaseData.h"
#include "model/save/NoticeState.h"
#include "model/wealth/RewardItemInfo.h"

/// The daily stamp, and the week of rewards that it goes round.
class AttendanceData final : public BaseData {
public:
    static constexpr unsigned DAY_CNT = 7;

    AttendanceData();

    const std::array<RewardItemInfo, DAY_CNT> RewardItems;
    unsigned AttendedCnt = 0;
    bool IsTodayAttendance = false;

    Event<std::int64_t> OnAttendance;
    Event<unsigned> OnAttendanceCnt;
    /// For the function menu's dot: on while today's stamp is open.
    NoticeState Notice;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent() { Notice.Set(!IsTodayAttendance); }
    void OnTodayReset();

    /// The day to be stamped next, from 0.
    unsigned AttendedDaysOfWeek() const { return AttendedCnt % DAY_CNT; }
    /// Takes today's stamp. The caller pays and saves, if this says that it was open.
    bool Attendance();
};
