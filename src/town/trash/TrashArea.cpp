/*
 * Gives each customer who enters the trigger a chance to drop litter. Bind fits the trigger to the
 * Area's bounds; OnPassedBy rolls by how much lies there already, lets the customer play the drop,
 * and then hands the piece to TrashController.
 */
#include "town/trash/TrashArea.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Binder.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "town/customers/BaseCustomer.h"
#include "town/root/Area.h"
#include "town/trash/TrashController.h"

REGISTER_COMPONENT(TrashArea);

namespace {

/// In percent, by how many pieces lie there already.
constexpr std::array DROP_CHANCES{6.f, 2.f, 1.f};

}  // namespace

void TrashArea::Bind(Binder& bind) {
    // The node's place among its siblings is its index into the saved TrashCnts, so reordering the
    // nodes would swap the areas' litter.
    _areaIdx = static_cast<int>(GetNode().SiblingIndex());
    bind.ByClass(_area);

    Collider* trigger{};
    bind.ByClass(trigger);
    trigger->Offset = _area->LocalBounds().Center();
    trigger->BoxSize = _area->LocalBounds().Size();
    trigger->OnTriggerEnter.Add(this, &TrashArea::OnPassedBy);
}

Vec2 TrashArea::GetRanPos() const {
    return _area->RandomPoint();
}

void TrashArea::OnPassedBy(Collider& passer) {
    const auto lying = static_cast<size_t>(DataMgr::Instance().InGame->TrashCnts[_areaIdx]);
    // The size test guards the index and also sets the limit: one piece lying gives 2 percent,
    // three pieces give none.
    if (lying >= DROP_CHANCES.size() || Random::Range(0.f, 100.f) >= DROP_CHANCES[lying]) return;

    auto* customer = passer.GetNode().GetAbove<BaseCustomer>();
    if (!customer) return;
    customer->PlayDropTrash(GetRanPos(), [this, customer] {
        // Read when the drop happens, as the customer may have moved since. The piece lands at
        // this height, at a random x of the area.
        const Vec2 pos = customer->GetNode().WorldPosition();
        TrashController::Instance().AddTrash(_areaIdx, pos, {GetRanPos().x, pos.y});
    });
}
