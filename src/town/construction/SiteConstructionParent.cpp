/*
 * Creates the construction boards up front and starts the one that belongs to a site, either for a
 * single site or for every site that is being built.
 */
#include "town/construction/SiteConstructionParent.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/sites/SiteTable.h"
#include "model/town/InGameData.h"
#include "town/construction/SiteConstruction.h"

REGISTER_COMPONENT(SiteConstructionParent);

void SiteConstructionParent::Bind(Binder& bind) {
    BIND(_template);
}

void SiteConstructionParent::OnCreate() {
    Singleton::OnCreate();
    // A board's place in the list is its site's index, so SiteIdx must stay below MAX_SITE_CNT.
    for (int i = 0; i < SiteTable::MAX_SITE_CNT; ++i)
        _constructions.push_back(&_template->Make<SiteConstruction>(GetNode()));
}

void SiteConstructionParent::CheckConstruction() {
    for (SiteData& site : DataMgr::Instance().InGame->Sites) {
        if (site.IsBeingConstruction()) PlayConstruction(site);
    }
}

void SiteConstructionParent::PlayConstruction(SiteData& site) {
    _constructions[site.SiteIdx]->OnConstruct(site);
}
