/*
 * Collects the facilities among its direct children and finds them by type for the rest of the
 * town. Bind refuses a layout that lacks one, so lookups of a real type can count on a result
 * afterwards.
 */
#include "town/facilities/FacilityParent.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "model/facilities/FacilityType.h"
#include "town/facilities/Stall.h"
#include "town/facilities/TipObj.h"
#include "town/root/Area.h"

REGISTER_COMPONENT(FacilityParent);

namespace {

constexpr float CUSTOMER_MARGIN = 0.1f;
constexpr float CUSTOMER_SCATTER = 0.1f;

}  // namespace

void FacilityParent::Bind(Binder& bind) {
    BIND(_mainCharacterA, _mainCharacterB);
    for (const auto& child : GetNode().Children()) {
        if (auto* facility = child->Get<Facility>()) _facilities.push_back(facility);
    }
    for (const eFacility type : EnumValues<eFacility>()) {
        if (!GetFacility(type)) bind.Fail("the town lacks the facility " + EnumName(type));
    }
}

void FacilityParent::Init() {
    for (Facility* facility : _facilities) facility->Init();
}

void FacilityParent::OnLoadCompleteEvent() {
    for (Facility* facility : _facilities) facility->CheckOpened();
}

Facility* FacilityParent::GetFacility(eFacility type) const {
    const auto found = std::ranges::find(_facilities, type, &Facility::Type);
    return found == _facilities.end() ? nullptr : *found;
}

Stall* FacilityParent::GetStall(eFacility type) const {
    // Null both for a missing facility and for one that is not a stall.
    return dynamic_cast<Stall*>(GetFacility(type));
}

Stall* FacilityParent::GetStall(int siteIdx) const {
    // Sites count from 0 and stalls from 1, so site 0 has Stall1. A name that is not in the enum
    // falls back to None.
    return GetStall(ParseEnum<eFacility>("Stall" + std::to_string(siteIdx + 1)).value_or(eFacility::None));
}

TipObj& FacilityParent::GetTipObj() const {
    // The cast to a reference throws if the facility is of another class.
    return dynamic_cast<TipObj&>(*GetFacility(eFacility::TipObj));
}

Vec2 FacilityParent::GetMainCharacterPosA() const {
    // Leaves out the leftmost tenth of the area. The scatter is added afterwards, so the spot may
    // lie slightly outside.
    const Vec2 pos = _mainCharacterA->Bounds().At({Random::Range(CUSTOMER_MARGIN, 1.f), Random::Range(0.f, 1.f)});
    return pos + Vec2{Random::Range(-CUSTOMER_SCATTER, CUSTOMER_SCATTER), 0};
}

Vec2 FacilityParent::GetMainCharacterPosB() const {
    return _mainCharacterB->RandomPoint();
}
