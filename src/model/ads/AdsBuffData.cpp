/*
 * Runs the timed boosts, each of which is on while its remaining time is above zero. SetTime and
 * loading both go through PlayEffect, which applies the boost and subscribes DecreaseTime to the
 * tick; that subscription ends when no boost is left.
 */
#include "model/ads/AdsBuffData.h"

#include <algorithm>
#include "model/facilities/FacilitiesData.h"

#include "foundation/save/Archive.h"
#include "foundation/time/TimeMgr.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

void AdsBuffData::Fields(Archive& a) {
    for (const eAdsBuff type : EnumValues<eAdsBuff>()) {
        a.InRange("Remaining" + EnumName(type), _remaining[ToInt(type)], TimeSpan{}, ADS_TIME);
    }
}

void AdsBuffData::OnLoadCompleteEvent() {
    for (const eAdsBuff type : EnumValues<eAdsBuff>()) {
        if (IsBuffOn(type)) PlayEffect(type);
    }
}

void AdsBuffData::SetTime(eAdsBuff type) {
    _remaining.at(ToInt(type)) = ADS_TIME;
    PlayEffect(type);
    DataMgr::Instance().Additional->LocalSave();
}

bool AdsBuffData::IsAnyBuffOn() const {
    return std::ranges::any_of(EnumValues<eAdsBuff>(), [this](eAdsBuff type) { return IsBuffOn(type); });
}

void AdsBuffData::PlayEffect(eAdsBuff type) {
    Apply(type);
    TimeMgr::Instance().DecreaseTimePerSec.AddOnce(this, &AdsBuffData::DecreaseTime);
}

// Serves the start and the end alike, so `_remaining` must be changed before the call.
void AdsBuffData::Apply(eAdsBuff type) const {
    InGameData& town = *DataMgr::Instance().InGame;
    if (type == eAdsBuff::SiteFee) town.SetAllFSFee();
    if (type == eAdsBuff::StallFee) town.Facility->SetAllStallFee();
    if (type == eAdsBuff::CustomerSpeed) OnCustomerSpeedChanged.Raise();
}

void AdsBuffData::DecreaseTime() {
    for (const eAdsBuff type : EnumValues<eAdsBuff>()) {
        if (!IsBuffOn(type)) continue;
        // Stops at zero: half a second left becomes none, not minus a half. The check below then
        // lets the end through just once, since the next tick skips this boost.
        _remaining[ToInt(type)] = std::max(Remaining(type) - TimeSpan::FromSeconds(1), TimeSpan{});
        if (IsBuffOn(type)) continue;
        Apply(type);
        OnBuffEnd.Raise();
    }
    if (!IsAnyBuffOn()) TimeMgr::Instance().DecreaseTimePerSec.RemoveAll(this);
}
