/*
 * Runs the cleaner as one endless routine that alternates a cleaning round with a rest. trs_target
 * holds the node he is after, and a tap reported by TrashController is compared with it. If they
 * match, the running routine is replaced by one that rests first.
 */
#include "town/staff/CleanerStaff.h"

#include "engine/animation/Figure.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Binder.h"
#include "town/trash/TrashController.h"

REGISTER_COMPONENT(CleanerStaff);

namespace {

constexpr float SWEEP_SECONDS = 1;
constexpr float REST_SECONDS = 5;

}  // namespace

void CleanerStaff::Bind(Binder& bind) {
    Worker::Bind(bind);
    BIND(_particlesDust);
}

void CleanerStaff::PlayWorkProcess() {
    TrashController::Instance().OnTakenByTap.AddOnce(this, &CleanerStaff::CompareObj);
    Restart(cor_work, Work(false));
}

void CleanerStaff::CompareObj(const Node& activeOffObj) {
    if (&activeOffObj != trs_target) return;
    // The agent walks by itself once it has a destination, so dropping the routine alone would not
    // stop it.
    _agent->ResetPath();
    Restart(cor_work, Work(true));
}

Routine CleanerStaff::Work(bool restFirst) {
    if (restFirst) co_await Rest();
    for (;;) {
        co_await Clean();
        co_await Rest();
    }
}

Routine CleanerStaff::Clean() {
    const auto trashes = TrashController::Instance().ActiveOnTrashes();
    const auto rewards = TrashController::Instance().ActiveOnRewards();
    // This reward matters only when there is no litter. Otherwise it is replaced below by what the
    // litter gives up, which may be nothing.
    TrashRewardObj* reward = rewards.empty() ? nullptr : rewards.front();
    if (!trashes.empty()) {
        co_await Sweep(&trashes.front()->GetNode());
        reward = trashes.front()->OnSense(false);
        // From now on it is the reward that the player can get to first.
        trs_target = reward ? &reward->GetNode() : nullptr;
        // Litter goes halfway through the sweeping: one second passes in Sweep before OnSense, and
        // one more here.
        co_await Seconds(SWEEP_SECONDS);
    }
    if (!reward) co_return;
    co_await Sweep(&reward->GetNode());
    reward->OnSense(false);
    trs_target = nullptr;
    co_await Seconds(SWEEP_SECONDS);
}

Routine CleanerStaff::Sweep(Node* target) {
    // Set before the walk, so that a tap on the target during the walk or the sweep is noticed.
    trs_target = target;
    SetState(eCleaningStaffState::Walk);
    const Vec2 goal = target->WorldPosition();
    co_await WalkTo(goal);
    SetState(eCleaningStaffState::Cleaning);
    co_await Seconds(SWEEP_SECONDS);
}

Routine CleanerStaff::Rest() {
    // With no target, taps during the rest do not restart it.
    trs_target = nullptr;
    SetState(eCleaningStaffState::Idle);
    co_await Seconds(REST_SECONDS);
}

void CleanerStaff::SetState(eCleaningStaffState state) {
    _anim->SetState(ToInt(state));
    _particlesDust->SetActive(state == eCleaningStaffState::Cleaning);
}
