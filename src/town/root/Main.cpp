/*
 * Starts the town in two passes: Init() sets up the controllers, sites and facilities, and
 * OnLoadCompleteEvent() lets them act once the data is loaded. It also keeps the groves in step
 * with the expansion, all together on loading and one by one when InGameData reports a new step.
 */
#include "town/root/Main.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "town/construction/SiteConstructionParent.h"
#include "town/customers/CustomerController.h"
#include "town/expansion/TreeGroup.h"
#include "town/expansion/UIExpansion.h"
#include "town/facilities/FacilityParent.h"
#include "town/flyingcash/FlyingCash.h"
#include "town/piles/NotPickedUpCashSensor.h"
#include "town/root/Area.h"
#include "town/sites/SiteParent.h"
#include "town/staff/StaffController.h"
#include "town/trash/TrashController.h"

REGISTER_COMPONENT(Main);

void Main::Bind(Binder& bind) {
    bind.ByClass(_siteParent);
    bind.ByClass(_facilityParent);
    BIND(_townEntrance, _townExit, _treeGroups, particle_treeGroup);
}

void Main::Init() {
    CustomerController::Instance().Init();
    _siteParent->Init();
    _facilityParent->Init();
    StaffController::Instance().Init();
    FlyingCash::Instance().Init();
    UIExpansion::Instance().Init();
    DataMgr::Instance().InGame->OnExpand.Add(this, &Main::HideTreeGroup);
}

void Main::OnLoadCompleteEvent() {
    CustomerController::Instance().OnLoadCompleteEvent();
    _siteParent->OnLoadCompleteEvent();
    _facilityParent->OnLoadCompleteEvent();
    // Lifts the block on collecting, so it follows the sites and facilities, which handle the load
    // first.
    NotPickedUpCashSensor::Instance().OnLoadCompleteEvent();
    TrashController::Instance().OnLoadCompleteEvent();
    SiteConstructionParent::Instance().CheckConstruction();
    StaffController::Instance().OnLoadCompleteEvent();
    CheckExpansion();
}

Rect Main::TownEntrance() const {
    return _townEntrance->Bounds();
}

Rect Main::TownExit() const {
    return _townExit->Bounds();
}

float Main::GetTownEntranceRangeX() const {
    // Drawn anew on each call, so a caller that needs the same spot twice must keep the value.
    return Random::Range(TownEntrance().Min.x, TownEntrance().Max.x);
}

float Main::GetTownEntranceMiddle(float divide) const {
    // Sides at 4 and 10 give 14, and over 2 that is 7.
    return (TownEntrance().Min.x + TownEntrance().Max.x) / divide;
}

float Main::GetTownExitRangeX() const {
    return Random::Range(TownExit().Min.x, TownExit().Max.x);
}

void Main::CheckExpansion() {
    const int step = DataMgr::Instance().InGame->ExpansionStep;
    // At step 2, groves 0 and 1 are hidden and those from 2 onwards are shown.
    for (int idx = 0; TreeGroup * grove : _treeGroups) grove->SetActive(idx++ >= step);
    UIExpansion::Instance().CheckBtn();
}

// Follows a single expansion. Groves and sites are numbered one apart, so grove 0 has site 1
// checked. An index without a grove throws at the first line, before anything has changed.
void Main::HideTreeGroup(int idx) {
    TreeGroup& grove = *_treeGroups.at(idx);
    grove.ShowDirect();
    // The first site never had a grove.
    _siteParent->CheckBuildSite(idx + 1);
    UIExpansion::Instance().CheckBtn();

    // Showing the particles afresh plays them again.
    particle_treeGroup->SetActive(false);
    // Moved while hidden, so that the particles start at this grove and not at the last one.
    particle_treeGroup->SetWorldPosition(grove.GetNode().WorldPosition());
    particle_treeGroup->SetActive(true);
}
