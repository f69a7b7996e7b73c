#pragma once

#include <optional>
#include <vector>

class Site;
enum class eFacility;

/// What a customer has seen on one visit, and whether it feels like more.
class CustomerCourseInfo {
public:
    void ClearVisitTownInfo(std::vector<Site*> builtSites);
    /// Null when it is time to go home.
    Site* GetWillbeVisitSite() const;
    void VisitSite(Site& site);

    /// One of these stalls, unless it has had enough of stalls.
    std::optional<eFacility> IsVisitableFacility(const std::vector<eFacility>& facilities) const;
    void VisitFacility() { ++_visitedFacilityCnt; }

    int VisitedFSCntAtSite() const { return static_cast<int>(VisitedFloorIdxes.size()); }

    int VisitedSiteCnt = 0;
    /// Of the site that it entered last.
    std::vector<int> VisitedFloorIdxes;

private:
    std::vector<Site*> _canVisitSites;
    int _visitedFacilityCnt = 0;
};
