/*
 * Extends the customer record for guests with a saved count of mini-game wins and entry in the
 * parent's guest list.
 */
#include "model/customers/GuestData.h"

#include "foundation/save/Archive.h"
#include "model/customers/CustomersData.h"
#include "model/town/SavedLimits.h"

GuestData::GuestData(const ::GuestInfo& info, CustomersData& parent)
    : CustomerData(EnumName(info.Type), parent), GuestInfo(info) {}

void GuestData::Fields(Archive& a) {
    CustomerData::Fields(a);
    a.InRange("MiniGameClearCount", MiniGameClearCount, 0, MAX_SAVED_COUNT);
}

// Can run repeatedly, at load and on later checks, because the parent's list takes each kind once.
void GuestData::CheckCondition() {
    TryUnlock(GuestInfo.OpenConditions);
    if (IsSpawnAble()) ParentData.RegisterOpendGuest(GuestInfo.Type);
}

void GuestData::MiniGameResult(bool clear) {
    if (clear) TestAddClearCnt(1);
}

void GuestData::TestAddClearCnt(int cnt) {
    MiniGameClearCount += cnt;
    OnMiniGameClear.Raise(1);
}
