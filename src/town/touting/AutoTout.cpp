/*
 * Runs the tout desk from two sides: a tick each second uses up time and brings customers, while a
 * routine moves Pelkin about. OnTooMuchCustomer starts both, and EndRun stops the ticks and sends
 * him back to the desk. Wander and MoveToDesk share cor_move, so a run that starts during his
 * return simply replaces it.
 */
#include "town/touting/AutoTout.h"

#include "engine/animation/Figure.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "foundation/time/TimeMgr.h"
#include "model/facilities/AutoToutData.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"
#include "town/customers/Chance.h"
#include "town/customers/CustomerController.h"
#include "town/touting/AutoToutPopup.h"

REGISTER_COMPONENT(AutoTout);

namespace {

constexpr int SECONDS_PER_CUSTOMER = 3;
constexpr float WALK_SPEED = 1.2f;
constexpr float PAUSE_SECONDS = 1;

}  // namespace

void AutoTout::Bind(Binder& bind) {
    Facility::Bind(bind);
    BIND(_srAutoTout, _canvas, img_fill, _toutParticle, anim_pelkin);
    bind.Attribute("standing-places", _standingPoses);
}

void AutoTout::Init() {
    Facility::Init();
    // The cast to a reference throws if the record is of another kind, so a wrong setup shows up
    // here at once.
    _data = &dynamic_cast<AutoToutData&>(*Record);
    _data->OnResumeRun.Add(this, &AutoTout::OnTooMuchCustomer);
    _data->OnStateUpdateAutoTout.Add(this, &AutoTout::UpdateVariableUI);
}

void AutoTout::SetSkin() {
    _srAutoTout->SetSprite(FacilitySprite::GetFacilityIcon(Type, _data->UsingSkinNum));
}

void AutoTout::OnTooMuchCustomer() {
    // Starts the count afresh, so the first customer comes on the third tick of the run.
    _stick = 0;
    TimeMgr::Instance().DecreaseTimePerSec.AddOnce(this, &AutoTout::Spawn);
    ShowRunning(true);
    UpdateVariableUI();
    Restart(cor_move, Wander());
}

void AutoTout::OnDisable() {
    TimeMgr::Instance().DecreaseTimePerSec.Remove(this, &AutoTout::Spawn);
}

void AutoTout::Spawn() {
    _data->DecreaseTime();
    UpdateVariableUI();
    if (++_stick < SECONDS_PER_CUSTOMER) return;
    _stick = 0;
    // The end of a run is noticed on each third tick only. If the data stops playing at the fourth
    // tick, the run ends at the sixth, and that tick brings no customer.
    if (!_data->IsPlayingAutoTout()) return EndRun();
    CustomerController::Instance().SpawnCustomer(false);
}

void AutoTout::EndRun() {
    UIPopups::Get<AutoToutPopup>().CheckTooMuchToutBtnState();
    TimeMgr::Instance().DecreaseTimePerSec.RemoveAll(this);
    ShowRunning(false);
    Restart(cor_move, MoveToDesk());
}

void AutoTout::ShowRunning(bool running) {
    _canvas->SetActive(running);
    _toutParticle->SetActive(running);
}

void AutoTout::UpdateVariableUI() {
    // The remaining time may drop below zero before EndRun, and the bar must not.
    img_fill->FillAmount = static_cast<float>(std::max(_data->RemainingTime, 0)) / AutoToutData::USING_TIME;
}

Routine AutoTout::Wander() {
    using enum ePelkinStandingPlace;
    anim_pelkin->SetState(ToInt(ePelkinState::Touting));
    for (;;) {
        co_await Seconds(PAUSE_SECONDS);
        // Max is 3, so the step is 1 or 2 and never leads back to the same place. From Desk, which
        // is 1, a step of 1 gives Right and a step of 2 wraps round to Left.
        const int elsewhere = (ToInt(_curStandingPlace) + Random::Range(1, ToInt(Max))) % ToInt(Max);
        co_await WalkTo(static_cast<ePelkinStandingPlace>(elsewhere));
        // At the sides he faces outwards, and at the desk either way by chance.
        anim_pelkin->FaceRight(_curStandingPlace == Desk ? Chance(50) : _curStandingPlace == Right);
    }
}

Routine AutoTout::MoveToDesk() {
    anim_pelkin->SetState(ToInt(ePelkinState::Returning));
    co_await WalkTo(ePelkinStandingPlace::Desk);
    anim_pelkin->FaceRight(false);
    anim_pelkin->SetState(ToInt(ePelkinState::Standing));
}

Routine AutoTout::WalkTo(ePelkinStandingPlace place) {
    const Vec2 goal = _standingPoses.at(ToInt(place));
    // A reference, so that the assignment in the loop moves the node itself. The standing places
    // must be in the same space as Position.
    Vec2& position = anim_pelkin->GetNode().Position;
    anim_pelkin->FaceRight(goal.x > position.x);
    // The exact comparison works because MoveTowards stops on the goal and does not pass it.
    while (position != goal) {
        co_await NextFrame();
        position = MoveTowards(position, goal, WALK_SPEED * DeltaTime());
    }
    // Set on arrival only. A walk that is cut short leaves the former place here, though the next
    // walk still starts from where he really stands.
    _curStandingPlace = place;
}
