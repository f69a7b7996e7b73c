/*
 * Passes load and building events on to the sites, and keeps the list of those that customers can
 * visit. Init numbers the sites by their order in _sites, and GetSite looks them up by that same
 * index. CheckBuildSite runs for each site after loading, and again for one site on the
 * OnFirstStore and OnFloorFinished events.
 */
#include "town/sites/SiteParent.h"

#include "engine/scene/Binder.h"
#include "model/save/DataMgr.h"
#include "model/stores/FloorStoreData.h"
#include "model/town/InGameData.h"
#include "town/customers/CustomerController.h"
#include "town/customers/PlaceList.h"
#include "town/sites/FloorStore.h"
#include "town/sites/Site.h"

REGISTER_COMPONENT(SiteParent);

void SiteParent::Bind(Binder& bind) {
    BIND(_sites);
}

void SiteParent::Init() {
    for (int idx = 0; Site * site : _sites) site->Init(idx++);
    DataMgr::Instance().InGame->OnFirstStore.Add(this, &SiteParent::CheckBuildSite);
    DataMgr::Instance().InGame->OnFloorFinished.Add(this, [this](SiteData& site) { CheckBuildSite(site.SiteIdx); });
}

void SiteParent::OnLoadCompleteEvent() {
    for (int idx = 0; Site * site : _sites) {
        site->OnLoadCompleteEvent();
        CheckBuildSite(idx++);
    }
    if (GetSite(0)._floorStores[0]->Data->IsStoreNotNone()) CustomerController::Instance().PlayCustomerSpawnProcess();
}

void SiteParent::CheckBuildSite(int siteIdx) {
    Site& site = GetSite(siteIdx);
    site.CheckBuiltFloorStore();
    const bool listed = std::ranges::find(_builtSites, &site) != _builtSites.end();
    // May run many times for one site, so a site already listed is not added again. The list keeps
    // the order in which sites opened.
    if (!listed && !site.GetVisitAbleFS().empty()) _builtSites.push_back(&site);
}

void SiteParent::ChangeStoreType(const FloorStoreData& data) {
    GetSite(data.SiteIdx)._floorStores.at(data.FloorIdx)->SetStoreType();
    if (data.SiteIdx == 0 && data.FloorIdx == 0) CustomerController::Instance().PlayCustomerSpawnProcess();
}

Site& SiteParent::GetSite(ePlaceList place) const {
    // Relies on the site places having consecutive values: Site1 gives index 0, and the next one
    // 1.
    return GetSite(ToInt(place) - ToInt(ePlaceList::Site1));
}
