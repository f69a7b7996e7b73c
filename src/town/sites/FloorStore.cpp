/*
 * Runs the visits to one floor as coroutines and a per-frame countdown. A customer announced by
 * NotifyVisitCustomer walks in through EnterCustomer, is served until the time runs out, pays, and
 * then moves to another floor or leaves the site. A guest takes the floor over through HostGuest:
 * from its arrival until GetOutGuest, _hasDisrupter makes arriving customers turn back, and those
 * being served are driven out without paying. OnLoadCompleteEvent has to run before visits,
 * because _patrons has no places until then.
 */
#include "town/sites/FloorStore.h"

#include "engine/animation/Figure.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "foundation/time/TimeMgr.h"
#include "model/customers/CustomerData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/stores/FloorStoreData.h"
#include "model/stores/StoreTypesData.h"
#include "model/town/InGameData.h"
#include "presentation/sprites/SpriteMgr.h"
#include "town/balloons/CustomerBalloon.h"
#include "town/customers/BaseCustomer.h"
#include "town/guests/Guest.h"
#include "town/sites/LevelUpFlash.h"
#include "town/sites/Site.h"

REGISTER_COMPONENT(FloorStore);

namespace {

constexpr float PLACE_SCATTER = 0.05f;
constexpr float BALLOON_SECONDS = 1;
// An index, not a count: it puts the guest at x = -0.9 + 0.85 * 3 = 1.65.
constexpr int GUEST_PLACE = 3;
constexpr float MIN_GUEST_STAY = 20;
constexpr float MAX_GUEST_STAY = 30;

}  // namespace

void FloorStore::Bind(Binder& bind) {
    BIND(sr_store, sr_signBG, sr_sign, _fsEmptyNotice);
    bind.ByClass(_levelUpFlash);
}

void FloorStore::Init(FloorStoreData& data, Site& parent) {
    Data = &data;
    ParentSite = &parent;
    GetNode().Position = FloorPlan::FloorPos(data.FloorIdx);
    data.OnLevelUpEffect.Add(_levelUpFlash, &LevelUpFlash::OnLevelUpEffect);
}

void FloorStore::OnLoadCompleteEvent() {
    _patrons.Open(FloorStoreData::VisitableCustomerCnt, FloorStoreData::StoreUsingTime);
}

void FloorStore::SetStoreType() {
    const bool hasStore = Data->IsStoreNotNone();
    if (hasStore) {
        // The old subscription goes first, because a second one would count the time down twice in
        // a frame when this method runs again.
        TimeMgr::Instance().DecreaseTimePerFrame.RemoveAll(this);
        TimeMgr::Instance().AddDecreasePerFrameEvent(this, &FloorStore::DecreaseCustomerUsingTime);
    }
    sr_store->SetSprite(SiteSprite::GetStoreView(Data->StoreType));
    sr_sign->SetSprite(hasStore ? Sprite::Get("signs/" + EnumName(Data->StoreType)) : nullptr);
    sr_signBG->SetActive(hasStore);
    _fsEmptyNotice->SetActive(!hasStore);
    // Customers already being served switch to the dance of the current store group.
    for (BaseCustomer* customer : _patrons.Served()) customer->ChangeStateToDance(Data->StoreGroup());
}

void FloorStore::OnSense() {
    ParentSite->OnSense(Data->FloorIdx);
}

FloorPlan::Course FloorStore::CourseTo(int placeIdx, const FloorStore* prevFS) const {
    const int floorIdx = Data->FloorIdx;
    auto course = prevFS ? FloorPlan::Between(prevFS->Data->FloorIdx, floorIdx) : FloorPlan::FromEntrance(floorIdx);
    const Vec2 scatter{0, Random::Range(-PLACE_SCATTER, PLACE_SCATTER)};
    course.push_back(FloorPlan::StandingPos(floorIdx, placeIdx) + scatter);
    return course;
}

Routine FloorStore::Walk(Customer* visitor, FloorPlan::Course course) const {
    for (const Vec2 point : course) {
        const Vec2 target = ParentSite->GetNode().WorldPosition() + point;
        Vec2 pos = visitor->Position();
        visitor->ChangeState(eCustomerState::Walk);
        // A height difference above half a floor, 1.35, counts as climbing. The step from the door
        // rises 1.2 and is walked, while a ladder leg spans at least 2.7 and is climbed.
        if (std::abs(target.y - pos.y) > FloorPlan::FLOOR_HEIGHT / 2) {
            visitor->GetFigure().Play("climb");
        } else {
            visitor->SetSpriteRendererDir(target);
        }
        // Exact equality ends the leg, so MoveTowards has to land on the target and not pass it.
        while (pos != target) {
            co_await NextFrame();
            pos = MoveTowards(pos, target, visitor->MoveSpeed * DeltaTime());
            visitor->GetNode().SetWorldPosition(pos);
        }
    }
}

// Does not count the customer: NotifyVisitCustomer has to have done so, because both outcomes of
// the arrival give that count back in the end.
void FloorStore::EnterCustomer(BaseCustomer& customer, const FloorStore* prevFS) {
    Run(WalkIn(&customer, CourseTo(_patrons.NextPlace(), prevFS)));
}

Routine FloorStore::WalkIn(BaseCustomer* customer, FloorPlan::Course course) {
    customer->CheckHandleShoppingBag();
    co_await Walk(customer, std::move(course));
    ArriveAndPlayDancing(*customer);
}

Routine FloorStore::WalkOut(BaseCustomer* customer) {
    customer->CheckHandleShoppingBag();
    FloorPlan::Course course = FloorPlan::ToExit(Data->FloorIdx);
    co_await Walk(customer, std::move(course));
    customer->LeaveTheSite();
}

void FloorStore::ArriveAndPlayDancing(BaseCustomer& customer) {
    if (_hasDisrupter) {
        // This customer does not join the served, so the expected count is given back here and not
        // by CountDown.
        _patrons.TurnAway();
        DriveOut(customer);
    } else {
        _patrons.Serve(customer);
        customer.PlayDancing();
    }
}

void FloorStore::DecreaseCustomerUsingTime(float deltaTime) {
    // With a coefficient of 2, a frame of 0.02 seconds takes 0.04 off the remaining time. The
    // finished customers have already left _patrons here, so their places are free when they look
    // for the next floor.
    for (BaseCustomer* customer : _patrons.CountDown(deltaTime * _decreaseTimeMaracasCoef)) {
        TakeFee(*customer);
        EnteredCustomerSearchNextFloorStore(*customer);
    }
}

void FloorStore::TakeFee(BaseCustomer& customer) {
    const BigValue price = Data->SellingFee;
    const BigValue fee =
        customer.Data->GetCalculateFSFeeWithBuff(price, Data->StoreGroup(), customer.CourseInfo.VisitedFSCntAtSite());
    // The fee joins the site's uncollected cash where the customer stands. The balloon below is
    // told whether the fee came out above the base price.
    ParentSite->Data->AddNotPickedUpCash(fee, customer.GetNode().WorldPosition());
    customer.ShowBalloonWhenUseFS(price < fee, BALLOON_SECONDS);

    const DataMgr& data = DataMgr::Instance();
    data.InGame->StoreTypes->GetStoreType(Data->StoreType).OnVisit();
    data.Additional->UpdateQuestDataValue(Data->StoreGroup());
}

void FloorStore::DriveOut(BaseCustomer& customer) {
    customer.ShowBalloon(eCustomerBalloon::Skunk, BALLOON_SECONDS);
    EnteredCustomerSearchNextFloorStore(customer);
}

void FloorStore::EnteredCustomerSearchNextFloorStore(BaseCustomer& customer) {
    customer.ClearStoreHandleItem();
    if (FloorStore* next = customer.GetOtherAvailableFloorStore()) {
        customer.VisitToOtherFloorStore(*next);
    } else {
        Run(WalkOut(&customer));
    }
}

void FloorStore::MoveGuestToFloorStore(Guest& guest) {
    Restart(cor_hostGuest, HostGuest(&guest, CourseTo(GUEST_PLACE, nullptr)));
}

void FloorStore::MoveFSToFS(Guest& guest, const FloorStore& lastVisitedFS) {
    Restart(cor_hostGuest, HostGuest(&guest, CourseTo(GUEST_PLACE, &lastVisitedFS)));
}

// The floor stays closed to customers through the stay of 20 to 30 seconds and, when the guest
// leaves the site, through the walk to the door.
Routine FloorStore::HostGuest(Guest* guest, FloorPlan::Course course) {
    co_await Walk(guest, std::move(course));
    guest->ChangeState(eCustomerState::Idle);
    KickOutCustomer(*guest);

    co_await Seconds(Random::Range(MIN_GUEST_STAY, MAX_GUEST_STAY));
    guest->OnLeaveFloorStore();
    // A guest bound for another floor of this site skips the walk to the exit.
    if (!guest->GetIsNextFSSameSite()) {
        course = FloorPlan::ToExit(Data->FloorIdx);
        co_await Walk(guest, std::move(course));
        guest->ChangeState(eCustomerState::Idle);
    }
    // The guest may choose this very floor again, so the floor is freed first.
    GetOutGuest();
    guest->OnLeaveSite(false);
}

void FloorStore::KickOutCustomer(Guest& guest) {
    _hasDisrupter = true;
    guest.OnArriveToFloorStore();
    for (BaseCustomer* customer : _patrons.DismissAll()) DriveOut(*customer);
}

void FloorStore::GetOutGuest() {
    _hasDisrupter = false;
    cor_hostGuest.Stop();
}
