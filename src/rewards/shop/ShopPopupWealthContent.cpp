/*
 * Fills the cash and leaf bundles each time the tab is enabled, and shows either the leaf section
 * or its lock, depending on whether the first stall is built.
 */
#include "rewards/shop/ShopPopupWealthContent.h"

#include "engine/scene/Binder.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

REGISTER_COMPONENT(ShopPopupWealthContent);

void ShopPopupWealthContent::Bind(Binder& bind) {
    BIND(_cashItems, _leafItems, _leaf, _leafLock);
}

void ShopPopupWealthContent::OnEnable() {
    for (int idx = 0; idx < ShopPopupWealthContentItem::BUNDLE_CNT; ++idx) {
        _cashItems[idx]->Init(eAsset::Cash, idx);
        _leafItems[idx]->Init(eAsset::Leaf, idx);
    }
    // Calling front() needs at least one entry in Stalls, built or not.
    const bool hasStall = DataMgr::Instance().InGame->Facility->Stalls.front().IsBuilt();
    _leaf->SetActive(hasStall);
    _leafLock->SetActive(!hasStall);
}
