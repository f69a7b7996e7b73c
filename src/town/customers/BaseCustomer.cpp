/*
 * Drives a customer through town as a chain of courses. Each course carries a place type, and when
 * its last point is reached OnCourseEnd picks the next step from that type. Inside a store, at a
 * stall or under a tappable balloon there is no course, and the visit goes on only when a Leave
 * method or the balloon's hide action is called. CourseInfo holds what has been visited and
 * decides where to go next. When the sites run out, the customer may tip and then walks to the
 * exit.
 */
#include "town/customers/BaseCustomer.h"

#include "engine/animation/Figure.h"
#include "engine/scene/Binder.h"
#include "model/customers/CustomerData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/stores/FloorStoreData.h"
#include "model/town/InGameData.h"
#include "presentation/sprites/SpriteMgr.h"
#include "town/balloons/CustomerBalloon.h"
#include "town/balloons/UICustomerBalloonItem.h"
#include "town/customers/Chance.h"
#include "town/customers/CustomerController.h"
#include "town/facilities/FacilityParent.h"
#include "town/facilities/Stall.h"
#include "town/facilities/TipObj.h"
#include "town/sites/FloorStore.h"
#include "town/sites/Site.h"
#include "town/sites/SiteParent.h"

// The visit. What it shows and says on the way is in BaseCustomerBalloons.cpp.

REGISTER_COMPONENT(BaseCustomer);

namespace {

// Chances, in percent.
constexpr float EXP_CHANCE = 6;
constexpr float ENERGY_CHANCE = 4;
constexpr float TIP_CHANCE = 60;
constexpr float GATE_SPEECH_CHANCE = 8;
constexpr float STORE_SPEECH_CHANCE = 6;

constexpr int ENTRANCE_LINE_CNT = 5;
constexpr int STORE_LINE_CNT = 3;
constexpr int EXIT_LINE_CNT = 3;
constexpr int BAG_SIZE_CNT = 3;

constexpr float GIFT_SECONDS = 30;
constexpr float REQUEST_SECONDS = 600;
constexpr float TIP_SECONDS = 1;
constexpr float STALL_BALLOON_SECONDS = 1;
constexpr float TRASH_REACH = 0.3f;

TipObjData& TipJar() {
    return DataMgr::Instance().InGame->Facility->TipObj;
}

}  // namespace

void BaseCustomer::Bind(Binder& bind) {
    Customer::Bind(bind);
    BIND(trs_posHeart);
    bind.ByClass(Balloon);
}

void BaseCustomer::SetCreatedInfo(CustomerData& data, Vec2 startPos, Vec2 entranceTop) {
    Data = &data;
    _anim->SetFigure(data.Key);
    // Clears what an earlier visit may have left on this object: course, trash flag, errand,
    // balloon and the item in hand.
    CourseInfo = {};
    IsDropTrash = false;
    _balloonPurposeOfTarget.reset();
    Balloon->SetActive(false);
    ClearStoreHandleItem();
    Arrive(startPos);
    SetCourse(ePlaceList::TownEntrance, {entranceTop});
}

void BaseCustomer::OnDisable() {
    // Closing the balloon runs its hide action, which also clears `_uiBalloonItem`, so no pointer
    // to it stays behind.
    if (_uiBalloonItem) _uiBalloonItem->ActiveOffBalloon();
    Customer::OnDisable();
}

void BaseCustomer::OnCourseEnd() {
    switch (LocatedPlaceType()) {
        case ePlaceList::TownEntrance: return ArriveInTown();
        case ePlaceList::MainCharacter: return MeetMainCharacter();
        case ePlaceList::Town: return EnterSite();
        case ePlaceList::GoFacility: return UseFacility();
        case ePlaceList::TipObj: Run(LeaveTip()); return;
        // TownExit ends here: the customer is switched off at the end of the road.
        default: return SetActive(false);
    }
}

void BaseCustomer::ArriveInTown() {
    CustomerController& ctrl = CustomerController::Instance();
    Data->OnSpawned();
    // With the town full, the customer is handed to the waiting list before any remark or errand
    // is drawn.
    if (ctrl.IsInTownFull()) {
        StopAt(ePlaceList::TownEntrance);
        ctrl.WaitCustomer(*this);
        return;
    }

    CheckEntranceSpeech();
    const bool bringsGifts = DataMgr::Instance().InGame->IsTutorialClear();
    // The draws are made in turn, so energy gets 4% of the remaining 94%, about 3.8% of arrivals.
    // Until the tutorial is cleared neither gift can win, and the request is tried next.
    if (Chance(EXP_CHANCE) && bringsGifts) {
        GoToMainCharacter(eCustomerBalloon::Exp);
    } else if (Chance(ENERGY_CHANCE) && bringsGifts) {
        GoToMainCharacter(eCustomerBalloon::ToutEnergy);
    } else if (ctrl.CanRequest()) {
        ctrl.OnRequesting();
        GoToMainCharacter(eCustomerBalloon::Request);
    } else {
        GoToSite();
    }
}

void BaseCustomer::CheckEntranceSpeech() {
    CheckSpeech(GATE_SPEECH_CHANCE, "Entrance", ENTRANCE_LINE_CNT);
}

void BaseCustomer::GoToMainCharacter(eCustomerBalloon purpose) {
    _balloonPurposeOfTarget = purpose;
    SetCourse(ePlaceList::MainCharacter, {FacilityParent::Instance().GetMainCharacterPosA()});
}

void BaseCustomer::MeetMainCharacter() {
    // ShowBalloon ignores new balloons while a tappable one is up, and the action that sends the
    // customer on would be lost with it. So a customer who already shows a balloon skips the stop.
    if (HasWorldBalloon() || HasScreenBalloon()) return LeaveMainCharacter();
    StopAt(ePlaceList::MainCharacter);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only a customer sent with a purpose comes here
    const eCustomerBalloon purpose = _balloonPurposeOfTarget.value();
    const float patience = purpose == eCustomerBalloon::Request ? REQUEST_SECONDS : GIFT_SECONDS;
    // The hide action runs on a tap as well as on timeout, so either way the customer moves on.
    ShowBalloon(purpose, patience, [this] { LeaveMainCharacter(); });
}

void BaseCustomer::LeaveMainCharacter() {
    // Must come before the reset, which erases the purpose. It pairs with OnRequesting in
    // ArriveInTown, even when the meeting was skipped.
    if (_balloonPurposeOfTarget == eCustomerBalloon::Request) CustomerController::Instance().OffRequesting();
    _balloonPurposeOfTarget.reset();
    GoToSite();
}

void BaseCustomer::GoToSite() {
    CourseInfo.ClearVisitTownInfo(SiteParent::Instance().GetBuiltSites());
    Site* site = CourseInfo.GetWillbeVisitSite();
    // With no site to visit, the customer heads for the exit without being entered as a town
    // customer here.
    if (!site) return GoToExit();
    WalkTo(*site);
    CustomerController::Instance().EnterCustomer(*this);
}

void BaseCustomer::WalkTo(Site& site) {
    _enteringSite = &site;
    SetCourse(ePlaceList::Town, {site.trs_entrance->WorldPosition()});
}

void BaseCustomer::EnterSite() {
    CourseInfo.VisitSite(*_enteringSite);
    // A floor store comes first, then a stall, and the next site only if neither takes the
    // customer.
    if (FloorStore* store = GetOtherAvailableFloorStore()) {
        StepInside(*store);
        EnterFloorStore(*store, nullptr);
    } else if (!GoToFacility()) {
        SearchNextSite();
    }
}

FloorStore* BaseCustomer::GetOtherAvailableFloorStore() const {
    return _enteringSite->GetCanVisitAtFloorStore(CourseInfo.VisitedFloorIdxes);
}

void BaseCustomer::VisitToOtherFloorStore(FloorStore& otherFS) {
    EnterFloorStore(otherFS, _enteringFloorStore);
}

void BaseCustomer::EnterFloorStore(FloorStore& store, const FloorStore* from) {
    // `from` is null when coming from the street, and the previous store when changing floors. The
    // floor index is recorded so that GetOtherAvailableFloorStore can take it into account.
    _enteringFloorStore = &store;
    store.NotifyVisitCustomer();
    store.EnterCustomer(*this, from);
    CourseInfo.VisitedFloorIdxes.push_back(store.Data->FloorIdx);
}

void BaseCustomer::PlayDancing() {
    const eStoreType type = _enteringFloorStore->Data->StoreType;
    ChangeStateToDance(Util::GetStoreGroup(type));
    ShowHandleItem(SiteSprite::GetStoreHandleItem(type));
    CheckSpeech(STORE_SPEECH_CHANCE, EnumName(type), STORE_LINE_CNT);
}

void BaseCustomer::LeaveTheSite() {
    // Puts the customer back under the controller's node before a new course starts.
    StepOutside();
    CheckHandleShoppingBag();
    if (!GoToFacility()) SearchNextSite();
}

bool BaseCustomer::GoToFacility() {
    const auto stall = CourseInfo.IsVisitableFacility(_enteringSite->GetVisitableFacilityList());
    // False means that no course was set, so the caller must choose the next step.
    if (!stall) return false;
    _enteringFacility = FacilityParent::Instance().GetStall(*stall);
    _enteringFacility->NotifyVisitCustomer();
    CourseInfo.VisitFacility();
    SetCourse(ePlaceList::GoFacility, {_enteringFacility->GetStandingPos()});
    return true;
}

void BaseCustomer::UseFacility() {
    // Stopping clears the course, so the customer stays until LeaveTheFacility is called.
    StopAt(_enteringFacility->FacilityPlace());
    _enteringFacility->EnterCustomer(*this);
    ChangeState(eCustomerState::Dancing_Stall);
    ShowHandleItem(SiteSprite::GetStallHandleItem(_enteringFacility->StallIdx()));
}

void BaseCustomer::LeaveTheFacility() {
    ShowBalloonWhenUseFS(false, STALL_BALLOON_SECONDS);
    SearchNextSite();
    CheckHandleShoppingBag();
}

void BaseCustomer::SearchNextSite() {
    Site* site = CourseInfo.GetWillbeVisitSite();
    site ? WalkTo(*site) : GoToTip();
}

void BaseCustomer::GoToTip() {
    // All three conditions must hold: the 60% draw, a built jar and room in it. The jar is not
    // checked again on arrival.
    if (!Chance(TIP_CHANCE) || !TipJar().IsBuilt() || TipJar().IsTipMax()) return GoToExit();
    SetCourse(ePlaceList::TipObj, {FacilityParent::Instance().GetTipObj().GetStandingPos()});
}

Routine BaseCustomer::LeaveTip() {
    StopAt(ePlaceList::TipObj);
    // The course is empty during the wait, so Update does nothing until SetCourse starts the walk
    // out.
    co_await Seconds(TIP_SECONDS);
    TipJar().AddTipCash(1);
    SetCourse(ePlaceList::TownExit, {ExitBottom()});
    CustomerController::Instance().HaveVacant(*this);
}

void BaseCustomer::GoToExit() {
    // Goes by way of the top of the exit, while LeaveTip heads straight for the bottom.
    SetCourse(ePlaceList::TownExit, {ExitTop(), ExitBottom()});
    CustomerController::Instance().HaveVacant(*this);
    CheckSpeech(GATE_SPEECH_CHANCE, "Exit", EXIT_LINE_CNT);
}

void BaseCustomer::ShowHandleItem(const Sprite* spr) {
    _anim->SetSlot("hand", spr);
}

void BaseCustomer::CheckHandleShoppingBag() {
    const int siteCnt = CourseInfo.VisitedSiteCnt;
    // One site without a store visit earns no bag. Otherwise the bag grows with the site count: 1
    // gives index 0, 2 gives 1, and 3 or more give 2.
    if (siteCnt == 0 || (siteCnt == 1 && CourseInfo.VisitedFloorIdxes.empty())) return;
    ShowHandleItem(SiteSprite::GetStoreHandleItemBag(std::min(siteCnt, BAG_SIZE_CNT) - 1));
}

void BaseCustomer::PlayDropTrash(Vec2 destination, Action createEvent) {
    // The flag is set by the first call, so a later one in the same visit is dropped and its
    // action never runs.
    if (!std::exchange(IsDropTrash, true)) Run(DropTrash(destination.y, std::move(createEvent)));
}

Routine BaseCustomer::DropTrash(float y, Action createEvent) {
    // Waits at least one frame, then until the customer is less than 0.3 above `y`. For `y` = 2
    // that is any height below 2.3, including below the target.
    do {
        co_await NextFrame();
    } while (Position().y - y >= TRASH_REACH);
    createEvent();
}
