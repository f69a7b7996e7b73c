/*
 * Drives a staff member between resting and working. While the member rests, a tick each second
 * lowers two counters: one leads to the next spell of work, the other to a stroll to another rest
 * spot. Both the strolls and the work run under cor_moveCycle, so starting one replaces the other.
 * Derived classes supply the work itself in Burn.
 */
#include "town/staff/SiteStaff.h"

#include "engine/animation/Figure.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Binder.h"
#include "foundation/time/TimeMgr.h"
#include "model/costumes/CostumeData.h"
#include "model/staff/StaffData.h"
#include "presentation/sprites/SpriteMgr.h"
#include "town/sites/Site.h"

namespace {

constexpr float GOAL_SCATTER = 0.2f;
/// The seconds between two strolls.
constexpr int MIN_REST_DELAY = 15;
constexpr int MAX_REST_DELAY = 35;
/// With less rest left than this, a stroll is not worth starting.
constexpr float MIN_STROLL_SECONDS = 10;

constexpr auto COSTUME_SLOTS = std::to_array<std::pair<eCostumeType, std::string_view>>(
    {{eCostumeType::eHat, "hat"}, {eCostumeType::eScarf, "scarf"}, {eCostumeType::eApron, "apron"}});

}  // namespace

void SiteStaff::Bind(Binder& bind) {
    Worker::Bind(bind);
    bind.Attribute("rest-spots", _restPoses);
}

void SiteStaff::Init(StaffData& data, Site& site) {
    Data = &data;
    MatchedSite = &site;
    GetNode().Name = EnumName(data.StaffType);
    _anim->SetFigure(EnumName(data.StaffType));
    data.OnCostumeChanged.Add(this, &SiteStaff::Dress);
    TimeMgr::Instance().DecreaseTimePerSec.Add(this, &SiteStaff::DecreaseBurningDelay);
}

void SiteStaff::Dress() {
    for (const auto& [type, slot] : COSTUME_SLOTS) {
        const CostumeData* worn = Data->Equiped(type);
        // An empty slot is set to null, so that a costume taken off disappears from the figure.
        _anim->SetSlot(slot, worn ? StaffSprite::GetOutfit(worn->CostumeKey) : nullptr);
    }
}

void SiteStaff::PlayWorkProcess() {
    // Keeps a second call from warping a member who is already under way back to the entrance.
    if (cor_moveCycle) return;
    Dress();
    _agent->Warp(MatchedSite->trs_entrance->WorldPosition());
    StartResting();
}

void SiteStaff::SetState(eStaffState state) {
    _state = state;
    _anim->SetState(ToInt(state));
}

Routine SiteStaff::MoveTo(Vec2 goal, eStaffState goalState) {
    SetState(eStaffState::Move);
    // Shifts the goal by at most 0.2, so that walks to the same spot do not all end on one point.
    goal += Random::InsideUnitCircle() * GOAL_SCATTER;
    co_await WalkTo(goal);
    SetState(goalState);
}

void SiteStaff::StartResting() {
    _bResting = true;
    _remainingNextBurningDelay = Data->GetRestTime();
    GoToRest();
}

void SiteStaff::GoToRest() {
    // Any spot but the last one; the first walk may take any.
    const int spotCnt = static_cast<int>(_restPoses.size());
    // Adding 1 to spotCnt - 1 and wrapping round cannot land on the old index. With four spots and
    // the last one 2, the steps 1, 2 and 3 lead to 3, 0 and 1.
    _lastRestPos = _lastRestPos < 0 ? Random::Range(0, spotCnt) : (_lastRestPos + Random::Range(1, spotCnt)) % spotCnt;
    _moveToPosStateRestDelay = Random::Range(MIN_REST_DELAY, MAX_REST_DELAY);
    const Vec2 spot = MatchedSite->GetNode().WorldPosition() + _restPoses[_lastRestPos];
    Restart(cor_moveCycle, MoveTo(spot, eStaffState::Rest));
}

void SiteStaff::DecreaseBurningDelay() {
    // The subscription from Init stays in place, so ticks during work or while the figure is
    // inactive have to be ignored here.
    if (!_bResting || !IsActive()) return;
    --_moveToPosStateRestDelay;
    // Work is checked before strolling. With 40 seconds of rest and a delay of 20, a stroll starts
    // at 20; if the next delay is 15, it runs out with 5 seconds left, and the member stays put
    // until work.
    if (--_remainingNextBurningDelay <= 0) {
        Restart(cor_moveCycle, WorkThenRest());
    } else if (_moveToPosStateRestDelay == 0 && _remainingNextBurningDelay >= MIN_STROLL_SECONDS) {
        GoToRest();
    }
}

Routine SiteStaff::WorkThenRest() {
    // Stops the countdown first. Otherwise the next tick would find it still at or below zero and
    // start the work over.
    _bResting = false;
    co_await Burn();
    // Has to stay the last step, because it restarts cor_moveCycle, under which this routine
    // itself runs.
    StartResting();
}
