#pragma once

#include <array>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "foundation/save/BaseData.h"
#include "foundation/time/TimeSpan.h"

/// What an ad can boost for a while.
NAMED_ENUM(eAdsBuff, SiteFee, StallFee, CustomerSpeed, Max);

/// The three boosts, and the playing time that each has left.
class AdsBuffData final : public BaseData {
public:
    static constexpr TimeSpan ADS_TIME{15LL * 60'000};

    /// The speed boost has begun or ended: the customer controller sets the walking speed.
    Event<> OnCustomerSpeedChanged;
    /// Any boost has run out: the HUD's button checks its look.
    Event<> OnBuffEnd;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();

    /// The full time, whatever was left.
    void SetTime(eAdsBuff type);
    TimeSpan Remaining(eAdsBuff type) const { return _remaining.at(ToInt(type)); }
    bool IsBuffOn(eAdsBuff type) const { return Remaining(type) > TimeSpan{}; }
    bool IsAnyBuffOn() const;

    /// In percentage points.
    double SiteFeeBuff() const { return IsBuffOn(eAdsBuff::SiteFee) ? FEE_BUFF : 0; }
    double StallFeeBuff() const { return IsBuffOn(eAdsBuff::StallFee) ? FEE_BUFF : 0; }
    double CustomerMoveSpeedBuff() const { return IsBuffOn(eAdsBuff::CustomerSpeed) ? SPEED_BUFF : 0; }

private:
    static constexpr double FEE_BUFF = 30;
    static constexpr double SPEED_BUFF = 50;

    void PlayEffect(eAdsBuff type);
    void Apply(eAdsBuff type) const;
    void DecreaseTime();

    std::array<TimeSpan, ToInt(eAdsBuff::Max)> _remaining;
};
