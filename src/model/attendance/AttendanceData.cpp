/*
 * Keeps the daily stamp: the day's reset opens it, and taking it adds one to a running count whose
 * remainder by seven picks the reward.
 */
#include "model/attendance/AttendanceData.h"

#include "foundation/save/Archive.h"
#include "model/customers/CustomersData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

AttendanceData::AttendanceData()
    : RewardItems{{
          {eAsset::AutoToutTicket, 1},
          {eAsset::CashRewardTicket_A, 1},
          {eAsset::LeafRewardTicket_B, 1},
          {eAsset::AdsSkipTicket, 2},
          {eAsset::CashRewardTicket_A, 2},
          {eAsset::LeafRewardTicket_A, 2},
          {eAsset::Gem, 200},
      }} {}

void AttendanceData::Fields(Archive& a) {
    a("AttendedCnt", AttendedCnt);
    a("IsTodayAttendance", IsTodayAttendance);
}

void AttendanceData::OnTodayReset() {
    IsTodayAttendance = false;
    Notice.Set(true);
}

// Afterwards AttendedDaysOfWeek() already names the following day: a count of 6 becomes 7, and 7 %
// 7 is 0. A second call on the same day changes nothing.
bool AttendanceData::Attendance() {
    if (IsTodayAttendance) return false;
    IsTodayAttendance = true;
    ++AttendedCnt;
    OnAttendance.Raise(1);
    OnAttendanceCnt.Raise(AttendedCnt);
    // Must follow the increment, because AttendanceCnt conditions read AttendedCnt.
    DataMgr::Instance().InGame->Customers->CheckOpenConditionAllBaseCustomer();
    Notice.Set(false);
    return true;
}
