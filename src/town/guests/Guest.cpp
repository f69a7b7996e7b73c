/*
 * Carries the visit that special guests share: walk in, wait for a tap, perform, walk out.
 * OnCourseEnd steers it by the place where a walk ended, and subclasses step in through OnArrive,
 * Perform and Depart. The collider doubles as the mark that a tap is awaited: it is off on the way
 * in, on while waiting, and off again from the first tap.
 */
#include "town/guests/Guest.h"

#include "engine/animation/Figure.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "model/customers/Conversations.h"
#include "model/customers/GuestData.h"
#include "presentation/links/ConversationLink.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/sprites/CustomerBalloonKind.h"
#include "town/balloons/UICustomerBalloonController.h"
#include "town/balloons/UICustomerBalloonItem.h"
#include "town/customers/CustomerController.h"
#include "town/facilities/FacilityParent.h"

namespace {

constexpr float UNTIL_TAPPED = -1;

// Polls once a frame. It holds only the conversation, nothing of the guest that asked for it.
Routine ConverseWhenQuiet(eConversation conversation) {
    while (ConversationLink::IsRunning() || MiniGameLink::IsPlaying()) co_await NextFrame();
    ConversationLink::Show(conversation);
}

}  // namespace

void Guest::Bind(Binder& bind) {
    Customer::Bind(bind);
    bind.ByClass(_col);
    bind.Attribute("icon", spr_balloonIcon);
    bind.Attribute("introduction", _introduction);
}

void Guest::SetCreatedInfo(GuestData& data, Vec2 startPos, Vec2 entranceTop) {
    Data = &data;
    // No taps until OnArrive; a subclass that wants them sooner must switch it on after this call.
    _col->IsEnabled = false;
    Arrive(startPos);
    SetCourse(ePlaceList::TownEntrance, {entranceTop, FacilityParent::Instance().GetMainCharacterPosB()});
}

void Guest::OnCourseEnd() {
    LocatedPlaceType() == ePlaceList::TownExit ? Depart() : OnArrive();
}

void Guest::OnArrive() {
    StopAt(ePlaceList::Town);
    _col->IsEnabled = true;
    // The callback forgets the balloon when it closes; otherwise ShowBalloon would refuse the next
    // one.
    ShowBalloon(eCustomerBalloon::None, UNTIL_TAPPED, [this] { _uiBalloonItem = nullptr; });
}

void Guest::ShowBalloon(eCustomerBalloon, float delay, Action disableEvent) {
    // One balloon at a time: a second request is dropped, along with its callback.
    if (_uiBalloonItem) return;
    _uiBalloonItem = &UICustomerBalloonController::Instance().SetCustomer(*this, *trs_posBalloon, spr_balloonIcon,
                                                                          delay, std::move(disableEvent));
}

void Guest::OnSense(Vec2) {
    // Taps on the guest and on the balloon both end up here; the exchange lets just the first one
    // through.
    if (!std::exchange(_col->IsEnabled, false)) return;
    if (_uiBalloonItem) _uiBalloonItem->ActiveOffBalloon();
    if (!IsStranger()) return Perform();
    OnIntroduce();
    // For a stranger, the performance waits until the introduction is over.
    ConversationLink::Show(_introduction, [this] { Perform(); });
}

void Guest::OnLeaveSite(bool isTouched) {
    SetCourse(ePlaceList::TownExit, {ExitTop(), ExitBottom()});
    if (isTouched) Data->OnSpawned();
}

void Guest::Depart() {
    SetActive(false);
    // The wait for the next guest starts here, so an override that leaves this out also leaves the
    // timed round alone.
    CustomerController::Instance().PlayGuestSpawnProcess();
}

bool Guest::IsStranger() const {
    return !Data->IsOpen();
}

void Guest::IntroduceWhenQuiet() const {
    // The guest may be gone by then, so the controller does the waiting.
    CustomerController::Instance().Run(ConverseWhenQuiet(_introduction));
}
