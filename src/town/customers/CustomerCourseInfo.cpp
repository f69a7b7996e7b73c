/*
 * Decides by chance whether a customer goes on to another site or stall, its appetite shrinking
 * with each one visited.
 */
#include "town/customers/CustomerCourseInfo.h"

#include <array>

#include "town/customers/Chance.h"

namespace {

/// In percent, by how many it has been to.
constexpr std::array<float, 5> GO_ON_CHANCE{100, 90, 75, 60, 50};

bool WantsAnother(size_t visitedCnt) {
    // The first visit is certain, a second has a 90 percent chance, and from the fifth on it stays
    // at 50.
    return Chance(GO_ON_CHANCE[std::min(visitedCnt, GO_ON_CHANCE.size() - 1)]);
}

}  // namespace

void CustomerCourseInfo::ClearVisitTownInfo(std::vector<Site*> builtSites) {
    _canVisitSites = std::move(builtSites);
    VisitedSiteCnt = 0;
}

Site* CustomerCourseInfo::GetWillbeVisitSite() const {
    return !_canVisitSites.empty() && WantsAnother(VisitedSiteCnt) ? Random::Pick(_canVisitSites) : nullptr;
}

void CustomerCourseInfo::VisitSite(Site& site) {
    // A site taken off the list cannot be drawn again on this visit.
    std::erase(_canVisitSites, &site);
    ++VisitedSiteCnt;
    VisitedFloorIdxes.clear();
}

std::optional<eFacility> CustomerCourseInfo::IsVisitableFacility(const std::vector<eFacility>& facilities) const {
    if (facilities.empty() || !WantsAnother(_visitedFacilityCnt)) return std::nullopt;
    return Random::Pick(facilities);
}
