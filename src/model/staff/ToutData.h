#pragma once

#include "engine/core/Event.h"
#include "foundation/save/BaseData.h"
#include "foundation/time/DateTime.h"

/// The energy that calling customers in takes. While the town runs, the tout button recharges it.
class ToutData final : public BaseData {
public:
    static constexpr int MAX_ENERGY = 80;
    /// Seconds for each point.
    static constexpr float CHARGE_DELAY = 60;

    ToutData();

    unsigned ToutCnt = 0;
    unsigned ChatterCustomerToutCnt = 0;
    /// A reward can take it above the maximum.
    int RemainingEnergy = MAX_ENERGY;
    /// The next point is counted from here.
    DateTime LastChargeTime;

    /// Quests count this.
    Event<std::int64_t> OnToutCustomer;
    /// Time spent away has added energy.
    Event<> OnCalculateChargeTime;

    void Fields(Archive& a) override;
    /// Catches up now, and after every return from the background.
    void StartCatchingUp();

    bool IsEnergyFull() const { return RemainingEnergy >= MAX_ENERGY; }
    void SubtractEnergy();
    void RechargeEnergy(int addCnt);
    void ToutChatterCustomer() { ++ChatterCustomerToutCnt; }
    void CalculateChargeTime();
};
