/*
 * Passes loading, questions and staff pickups on to the two piles, which are known by their place
 * in the array.
 */
#include "town/piles/SiteNotPickedUpCashParent.h"

#include "engine/scene/Binder.h"
#include "foundation/amounts/BigValue.h"
#include "town/piles/SiteNotPickedUpCash.h"

REGISTER_COMPONENT(SiteNotPickedUpCashParent);

void SiteNotPickedUpCashParent::Bind(Binder& bind) {
    BIND(_cashes);
}

void SiteNotPickedUpCashParent::Init(SiteData& data) {
    // Array order decides which of the site's saved amounts belongs to which pile.
    for (int idx = 0; SiteNotPickedUpCash * pile : _cashes) pile->Init(data, idx++);
}

void SiteNotPickedUpCashParent::OnLoadCompleteEvent() {
    // Needs Init() first, since each pile reads its amount through the record received there.
    for (SiteNotPickedUpCash* pile : _cashes) pile->CreateSavingCash();
}

bool SiteNotPickedUpCashParent::IsAnytingHaveCash() const {
    return std::ranges::any_of(_cashes, [](const SiteNotPickedUpCash* pile) { return pile->Cash() > 0; });
}

int SiteNotPickedUpCashParent::GetToBePickUpCash() const {
    // Two empty piles also give 1, so the index alone does not prove that there is cash.
    return _cashes[0]->Cash() > _cashes[1]->Cash() ? 0 : 1;
}

Vec2 SiteNotPickedUpCashParent::GetPilePos(int idx) const {
    return _cashes.at(idx)->GetNode().WorldPosition();
}

void SiteNotPickedUpCashParent::PickUpCashFromStaff(int idx) {
    _cashes.at(idx)->OnClickCash();
}
