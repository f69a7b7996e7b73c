/*
 * Counts down to the next showing of the bonus bar. The delay is drawn at random, less the time
 * since LastGetTime, and a per-second tick lowers it. Once the bar is shown the tick is unhooked,
 * until a payout, a closed mini-game or a load starts it again.
 */
#include "model/facilities/BonusCashBarData.h"

#include "engine/core/Random.h"
#include "foundation/save/Archive.h"
#include "foundation/time/TimeMgr.h"
#include "model/save/DataMgr.h"

namespace {

// All in seconds.
constexpr float LEAST_DELAY = 150;
constexpr float MOST_DELAY = 270;
constexpr float LEAST_OVERDUE_DELAY = 10;
constexpr float MOST_OVERDUE_DELAY = 20;
constexpr double RETRY_DELAY = 10;
constexpr double DELAY_AFTER_MINI_GAME = 20;

}  // namespace

BonusCashBarData::BonusCashBarData() : FacilityData(eFacility::BonusCashBar), LastGetTime(TimeMgr::Now()) {}

void BonusCashBarData::Fields(Archive& a) {
    FacilityData::Fields(a);
    a("LastGetTime", LastGetTime);
}

void BonusCashBarData::OnLoadCompleteEvent() {
    if (IsBuilt()) StartSchedule();
}

void BonusCashBarData::LevelUp(int addLv) {
    FacilityData::LevelUp(addLv);
    // Later levels draw a new delay but leave the tick alone, as it may be off while a bar is up.
    Level == 1 ? StartSchedule() : CalculateTime();
}

void BonusCashBarData::AddDecreaseTimeProcess() {
    LastGetTime = TimeMgr::Now();
    CalculateTime();
    StartCountdown();
}

void BonusCashBarData::PlayProcessWhenShutdown() {
    _remainingDelay = DELAY_AFTER_MINI_GAME;
    StartCountdown();
}

void BonusCashBarData::StartSchedule() {
    CalculateTime();
    StartCountdown();
    TimeMgr::Instance().OnBreakApplicationUnpause.AddOnce(this, &BonusCashBarData::CalculateTime);
}

void BonusCashBarData::CalculateTime() {
    // A clock set back counts as no wait. A draw of 200 after 50 seconds leaves 150; after 400 it
    // would be negative, so 10 to 20 seconds are drawn instead.
    const double waited = std::max((TimeMgr::Now() - LastGetTime).TotalSeconds(), 0.0);
    _remainingDelay = Random::Range(LEAST_DELAY, MOST_DELAY) - waited;
    if (_remainingDelay < LEAST_OVERDUE_DELAY) _remainingDelay = Random::Range(LEAST_OVERDUE_DELAY, MOST_OVERDUE_DELAY);
}

void BonusCashBarData::StartCountdown() {
    TimeMgr::Instance().DecreaseTimePerSec.AddOnce(this, &BonusCashBarData::DecreaseTime);
}

void BonusCashBarData::DecreaseTime() {
    if (--_remainingDelay > 0) return;
    // The tick stays hooked and tries again in 10 seconds.
    if (!IsBuilt() || !IsTownInView()) {
        _remainingDelay = RETRY_DELAY;
        return;
    }
    OnShowBar.Raise();
    TimeMgr::Instance().DecreaseTimePerSec.RemoveAll(this);
    LastGetTime = TimeMgr::Now();
    DataMgr::Instance().LocalSave();
}
