/*
 * Ties one building's data to its floors, roof, plot and cash piles, and picks where visitors go
 * next. Init hands the floors their data, OnLoadCompleteEvent opens them, and CheckBuiltFloorStore
 * makes the view match the number of built floors. A tap on a floor arrives at OnSense and goes on
 * to the selector. ShowCreateEffect runs a chain: squash, camera move, bounce, then the manage
 * popup.
 */
#include "town/sites/Site.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "model/facilities/FacilityType.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/stores/FloorStoreData.h"
#include "model/town/InGameData.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "town/customers/PlaceList.h"
#include "town/facilities/FacilityParent.h"
#include "town/facilities/Stall.h"
#include "town/piles/SiteNotPickedUpCashParent.h"
#include "town/root/Celebration.h"
#include "town/selectors/SiteSelector.h"
#include "town/sites/FloorStore.h"

REGISTER_COMPONENT(Site);

namespace {

/// The chance, in percent, of going on after one, two and three floors.
using Stamina = std::array<float, 3>;
// If a floor is free at each step, a customer reaches a fourth one with a chance of 0.9 * 0.75 *
// 0.6, about 40 percent.
constexpr Stamina CUSTOMER_STAMINA{90, 75, 60};
constexpr Stamina GUEST_STAMINA{80, 60, 40};

constexpr Vec2 DUST_OFFSET{0, -0.5f};
constexpr float DUST_SIZE = 2;
constexpr Vec2 SQUASHED{0.9f};
constexpr float BOUNCE_SECONDS = 1;
constexpr float POPUP_DELAY = 0.2f;

bool GoesOn(const Stamina& stamina, size_t visitedCnt) {
    // The first visit needs no roll. After two visits a customer goes on when the roll is at most
    // stamina[1], which is 75.
    return visitedCnt == 0 || visitedCnt > stamina.size() || Random::Range(0.f, 100.f) <= stamina[visitedCnt - 1];
}

FloorStore* PickAny(const std::vector<FloorStore*>& floors) {
    return floors.empty() ? nullptr : Random::Pick(floors);
}

Tween BounceBack(Node& building) {
    return Tween::Scale(building, 1, BOUNCE_SECONDS).Ease(eEase::OutBounce);
}

}  // namespace

void Site::Bind(Binder& bind) {
    BIND(_content, _plot, _roof, trs_entrance, trs_selectorPos, _floorStores);
    bind.ByClass(_notPickedUpCashParent);
    bind.Attribute("stalls", VisitableFacilities);
}

void Site::Init(int siteIdx) {
    Data = &DataMgr::Instance().InGame->Sites[siteIdx];
    // Relies on the site places being consecutive in ePlaceList: index 2 gives Site1 + 2.
    SitePlace = static_cast<ePlaceList>(ToInt(ePlaceList::Site1) + siteIdx);
    for (int idx = 0; FloorStore * floor : _floorStores) floor->Init(Data->Floors[idx++], *this);
    _notPickedUpCashParent->Init(*Data);
}

void Site::OnLoadCompleteEvent() {
    for (FloorStore* floor : _floorStores) floor->OnLoadCompleteEvent();
    _notPickedUpCashParent->OnLoadCompleteEvent();
}

void Site::CheckBuiltFloorStore() {
    for (FloorStore* floor : _floorStores) {
        const bool built = floor->Data->IsBuilt();
        floor->SetActive(built);
        if (built) floor->SetStoreType();
    }
    const int builtCnt = Data->BuiltFloorNum;
    // With 3 floors the roof goes to 0.4 + 2.7 * 3 = 8.5.
    _roof->Position = FloorPlan::FloorPos(builtCnt);
    _content->SetActive(builtCnt > 0);
    _notPickedUpCashParent->SetActive(builtCnt > 0);
    // The plot of an unbuilt site stays hidden until the town's expansion step reaches the site's
    // index.
    _plot->SetActive(builtCnt == 0 && Data->SiteIdx <= Data->Town.ExpansionStep);
}

std::vector<FloorStore*> Site::GetVisitAbleFS() const {
    // Built floors are taken to be the first BuiltFloorNum entries, so that number must not exceed
    // the size of _floorStores.
    std::vector<FloorStore*> floors(_floorStores.begin(), _floorStores.begin() + Data->BuiltFloorNum);
    std::erase_if(floors, [](const FloorStore* floor) { return !floor->Data->IsStoreNotNone(); });
    return floors;
}

FloorStore* Site::GetCanVisitAtFloorStore(const std::vector<int>& alreadyVisited) const {
    if (!GoesOn(CUSTOMER_STAMINA, alreadyVisited.size())) return nullptr;
    std::vector<FloorStore*> floors = GetVisitAbleFS();
    // Full floors and those already visited drop out, so a customer willing to go on can still get
    // null.
    std::erase_if(floors, [&](const FloorStore* floor) {
        return !floor->IsCustomerVisitable() || std::ranges::count(alreadyVisited, floor->Data->FloorIdx) > 0;
    });
    return PickAny(floors);
}

FloorStore* Site::GetCanVisitAtFloorStoreOfGuest(const std::vector<int>& alreadyVisited) const {
    // A guest may return to a visited floor and does not need room there.
    return GoesOn(GUEST_STAMINA, alreadyVisited.size()) ? PickAny(GetVisitAbleFS()) : nullptr;
}

std::vector<eFacility> Site::GetVisitableFacilityList() const {
    std::vector<eFacility> stalls = VisitableFacilities;
    std::erase_if(stalls, [](eFacility type) { return !FacilityParent::Instance().GetStall(type)->IsVisitable(); });
    return stalls;
}

void Site::OnSense(int floorIdx) {
    // The selector is null until SiteSelector::Init sets it; the tutorial action runs either way.
    if (_selector) _selector->OnClickedSelector(floorIdx);
    Invoke(_tutorialAction);
}

FloorStore& Site::NewestFloor() const {
    // With nothing built this falls back to floor 0.
    return *_floorStores.at(std::max(Data->BuiltFloorNum - 1, 0));
}

void Site::Squash() {
    SoundMgr::Instance().PlaySFX(eSFX::CreateObj);
    const Vec2 dustPos = NewestFloor().GetNode().WorldPosition() + DUST_OFFSET;
    ParticleMgr::Instance().ShowParticle(eParticle::CreateObj, dustPos, DUST_SIZE);
    // The building stays at 0.9 until BounceBack runs, so the caller has to arrange that.
    _content->Scale = SQUASHED;
}

void Site::ShowCreateEffect() {
    Squash();
    Celebration::FocusOn(trs_selectorPos->WorldPosition(), [this] { OnCameraArrived(); });
}

void Site::TestShowCreateEffect() {
    Squash();
    BounceBack(*_content);
}

void Site::OnCameraArrived() {
    BounceBack(*_content);
    Celebration::SendHonorFrom(NewestFloor().GetNode().WorldPosition());
    // This is 1.2 seconds in total, so the popup waits for the bounce to end.
    After(BOUNCE_SECONDS + POPUP_DELAY, [this] { ShowManagePopup(); });
}

void Site::ShowManagePopup() {
    const Popup* top = PopupMgr::Instance().IsPeek();
    const bool isShown = top && top->GetNode().Name == "FloorStoreManagePopup";
    // Checked after the delay, since the popup may have been opened in the meantime.
    if (isShown || !DataMgr::Instance().InGame->IsTutorialClear()) return;
    UIPopups::ShowFloorStoreManagePopup(*Data, NewestFloor().Data->FloorIdx);
}
