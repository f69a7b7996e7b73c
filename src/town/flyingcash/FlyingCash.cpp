/*
 * Times the visits of the flying bag. One routine, cor_cycle, waits and then switches the bag on;
 * when the bag goes, its OnLeft event stores the time and starts the next wait. As the time is
 * saved, the wait carries on across sessions.
 */
#include "town/flyingcash/FlyingCash.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "foundation/time/TimeMgr.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/town/InGameData.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/popups/UIPopups.h"
#include "town/flyingcash/FlyingCashTouchObj.h"

REGISTER_COMPONENT(FlyingCash);

namespace {

constexpr double RETURN_DELAY = 10;
constexpr float MIN_OVERDUE_DELAY = 5;
constexpr float MAX_OVERDUE_DELAY = 10;
constexpr int FLOORS_NEEDED = 2;
constexpr double SMALL_TOWN_RETRY = 10;
constexpr double BUSY_RETRY = 5;

int FloorsOf(int siteIdx) {
    return DataMgr::Instance().InGame->Sites[siteIdx].BuiltFloorNum;
}

}  // namespace

void FlyingCash::Bind(Binder& bind) {
    BIND(_touchObj);
    _touchObj->OnLeft.Add(this, &FlyingCash::OnBagLeft);
}

void FlyingCash::Init() {
    Restart(cor_cycle, Cycle(TimeToNextFlight()));
}

void FlyingCash::ForceShutdown() {
    if (!_touchObj->IsActive()) return;
    _touchObj->SetActive(false);
    // Switching the bag off has already raised OnLeft, and OnBagLeft has started the usual wait.
    // This must come after it to put the short wait in its place.
    Restart(cor_cycle, Cycle(RETURN_DELAY));
}

void FlyingCash::TestShowFlyingObj() {
    // Skips only the delay; the checks in Cycle still hold.
    Restart(cor_cycle, Cycle(0));
}

void FlyingCash::OnBagLeft() {
    DataMgr::Instance().Additional->UpdateLastSpawnedFlyingCashTime();
    DataMgr::Instance().LocalSave();
    Restart(cor_cycle, Cycle(TimeToNextFlight()));
}

double FlyingCash::TimeToNextFlight() const {
    const double gap = FloorsOf(1) > 0 ? AdditionalData::FLYINGCASH_DELAY : AdditionalData::FLYINGCASH_DELAY_NEWBIE;
    const TimeSpan passed = TimeMgr::Now() - DataMgr::Instance().Additional->LastSpawnedFlyingCashTime;
    // With a gap of 100, 30 seconds passed leave 70. If the clock was set back and -50 passed, the
    // 150 is capped at 100. After 130 the result is negative, and a random 5 to 10 seconds is
    // used.
    const double left = std::min(gap - passed.TotalSeconds(), gap);
    return left < 0 ? Random::Range(MIN_OVERDUE_DELAY, MAX_OVERDUE_DELAY) : left;
}

Routine FlyingCash::Cycle(double delay) {
    co_await Seconds(delay);
    while (FloorsOf(0) < FLOORS_NEEDED) co_await Seconds(SMALL_TOWN_RETRY);
    while (MiniGameLink::IsPlaying() || !UIPopups::Instance().IsOneOffPopupEmpty()) co_await Seconds(BUSY_RETRY);
    _touchObj->SetActive(true);
}
