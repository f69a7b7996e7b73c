/*
 * Makes one spell of work out of up to two trips to the site's piles. Each trip takes the cash on
 * arrival and then waits for the burning time, so two trips wait twice.
 */
#include "model/sites/SiteData.h"
#include "model/staff/StaffData.h"
#include "town/piles/SiteNotPickedUpCashParent.h"
#include "town/sites/Site.h"
#include "town/staff/SiteStaff.h"

namespace {

/// Gathers the site's cash: the fuller pile, then the other.
class SiteStaff_B final : public SiteStaff {
    SiteNotPickedUpCashParent& Piles() const { return *MatchedSite->_notPickedUpCashParent; }

    Routine Burn() override {
        const int first = Piles().GetToBePickUpCash();
        co_await Collect(first);
        // Asked again after the first trip, as the amounts have changed by then. If the same pile
        // is named again, or the other is empty, the spell ends.
        const int second = Piles().GetToBePickUpCash();
        const bool worthIt = second != first && MatchedSite->Data->NotPickedUpCashes[second] > 0;
        if (worthIt) co_await Collect(second);
    }

    Routine Collect(int pileIdx) {
        const Vec2 pile = Piles().GetPilePos(pileIdx);
        co_await MoveTo(pile, eStaffState::Burning);
        Piles().PickUpCashFromStaff(pileIdx);
        co_await Seconds(Data->GetBurningTime());
    }
};

}  // namespace

REGISTER_COMPONENT(SiteStaff_B);
