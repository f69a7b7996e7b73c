/*
 * Keeps the energy for calling customers, spent a point at a time and earned back from elapsed
 * time, not from a running timer. LastChargeTime marks where the unpaid time begins, so whatever
 * changes the energy must also keep that mark right. Spending and recharging save the town at
 * once.
 */
#include "model/staff/ToutData.h"

#include "foundation/save/Archive.h"
#include "foundation/time/TimeMgr.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/SavedLimits.h"

namespace {

void SaveTown() {
    DataMgr::Instance().InGame->LocalSave();
}

}  // namespace

ToutData::ToutData() : LastChargeTime(TimeMgr::Now()) {}

void ToutData::Fields(Archive& a) {
    a("ToutCnt", ToutCnt);
    a("ChatterCustomerToutCnt", ChatterCustomerToutCnt);
    a.InRange("RemainingEnergy", RemainingEnergy, 0, MAX_SAVED_COUNT);
    a("LastChargeTime", LastChargeTime);
}

void ToutData::StartCatchingUp() {
    CalculateChargeTime();
    TimeMgr::Instance().OnBreakApplicationUnpause.AddOnce(this, &ToutData::CalculateChargeTime);
}

void ToutData::SubtractEnergy() {
    // At full energy the mark may be long past; left there, it would refund this point at once.
    if (IsEnergyFull()) LastChargeTime = TimeMgr::Now();
    RemainingEnergy = std::max(RemainingEnergy - 1, 0);
    ++ToutCnt;
    OnToutCustomer.Raise(1);
    SaveTown();
}

void ToutData::RechargeEnergy(int addCnt) {
    // Added in 64 bits, so that the sum cannot overflow before it is clamped.
    RemainingEnergy =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{RemainingEnergy} + addCnt, 0, MAX_SAVED_COUNT));
    LastChargeTime = TimeMgr::Now();
    SaveTown();
}

void ToutData::CalculateChargeTime() {
    const double earned = (TimeMgr::Now() - LastChargeTime).TotalSeconds() / CHARGE_DELAY;
    if (IsEnergyFull() || earned < 1) return;

    // At 70 energy and 150 seconds, 2.5 is cut to 2 points, and the mark moves 120 seconds. At 79,
    // only 1 point fits.
    const int added = static_cast<int>(std::min<double>(earned, MAX_ENERGY - RemainingEnergy));
    RemainingEnergy += added;
    // Not set to now, so that the unfinished minute carries over.
    LastChargeTime = LastChargeTime.AddSeconds(added * static_cast<double>(CHARGE_DELAY));
    OnCalculateChargeTime.Raise();
    SaveTown();
}
