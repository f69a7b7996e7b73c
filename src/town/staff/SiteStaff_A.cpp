/*
 * Walks to a spot set relative to the site, and keeps the record's burning flag on for the length
 * of the work. The flag goes up on arrival, so the walk does not count as work.
 */
#include "engine/animation/Figure.h"
#include "engine/scene/Binder.h"
#include "model/staff/StaffData.h"
#include "town/sites/Site.h"
#include "town/staff/SiteStaff.h"

namespace {

/// Works at the site's door, and its fees rise meanwhile.
class SiteStaff_A final : public SiteStaff {
    void Bind(Binder& bind) override {
        SiteStaff::Bind(bind);
        bind.Attribute("work-spot", _burningPos);
    }

    void OnDisable() override {
        // If Burn is cut off between its two SetBurning calls, the flag would otherwise stay on.
        if (Data->IsOnBurning) Data->SetBurning(false);
    }

    Routine Burn() override {
        const float seconds = Data->GetBurningTime();
        const Vec2 spot = MatchedSite->GetNode().WorldPosition() + _burningPos;
        co_await MoveTo(spot, eStaffState::Burning);
        Data->SetBurning(true);
        // Comes after the walk, which turns the figure along its way.
        _anim->FaceRight(true);
        co_await Seconds(seconds);
        Data->SetBurning(false);
    }

    /// From the site.
    Vec2 _burningPos{0};
};

}  // namespace

REGISTER_COMPONENT(SiteStaff_A);
