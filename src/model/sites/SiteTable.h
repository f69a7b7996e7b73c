#pragma once

#include <optional>
#include <vector>

#include "foundation/time/TimeSpan.h"
#include "model/stores/FormulaPackage.h"

/// What each floor of each site costs, how long it takes to build, and where it starts on the fee curve.
namespace SiteTable {

inline constexpr int MAX_SITE_CNT = 5;

BigValue GetConstructionCost(int siteIdx, int floorIdx);
TimeSpan GetConstructionTime(int siteIdx, int floorIdx);
FormulaPackage GetFormulaPack(int siteIdx, int floorIdx);
std::string GetSiteName(int siteIdx);
/// The milestone that building the site's first floor reaches, such as "4thRoom1_Built"; the early sites have none.
std::optional<std::string> GetMilestone(int siteIdx);
/// Every site's, so that a deleted player leaves none behind.
std::vector<std::string> GetMilestones();

}  // namespace SiteTable
