/*
 * Answers lookups in a fixed table of floors and makes each site's name and milestone. The floor
 * lookups do not check their indexes, so callers must pass a site from 0 to 4 and a floor from 0
 * to 3; the name and milestone functions accept any site number.
 */
#include "model/sites/SiteTable.h"

#include "foundation/text/StrUtil.h"

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;

// One table entry: the third floor of the first site takes 60 seconds, costs 7.06e11 and has an
// AddLevel of 29.
struct Floor {
    int Seconds;
    double Cost;
    int AddLevel;
};

// A site's top floor is dearer than the next site's ground floor, so the player builds on two at once.
constexpr std::array<std::array<Floor, 4>, SiteTable::MAX_SITE_CNT> FLOORS{{
    {{{0, 1000, 0}, {20, 1e6, 10}, {MINUTE, 7.06e11, 29}, {10 * MINUTE, 1.54e16, 103}}},
    {{{5 * MINUTE, 1.44e14, 66}, {30 * MINUTE, 4.07e17, 160}, {HOUR, 4.09e19, 297}, {3 * HOUR, 1.01e23, 845}}},
    {{{2 * HOUR, 2e21, 500}, {4 * HOUR, 5.05e24, 1425}, {5 * HOUR, 3.53e26, 2380}, {8 * HOUR, 2.16e29, 5560}}},
    {{{6 * HOUR, 8.42e27, 3620}, {9 * HOUR, 5.54e30, 8540}, {10 * HOUR, 3.33e32, 14700}, {13 * HOUR, 1.31e35, 32400}}},
    {{{11 * HOUR, 6.57e33, 21800},
      {14 * HOUR, 2.61e36, 48120},
      {15 * HOUR, 1.21e38, 80000},
      {18 * HOUR, 3.61e41, 118500}}},
}};

// Counted from 0, so the fourth site is the first with a milestone.
constexpr int FIRST_MILESTONE_SITE = 3;

constexpr std::array<std::string_view, SiteTable::MAX_SITE_CNT> ORDINALS{"1st", "2nd", "3rd", "4th", "5th"};

}  // namespace

namespace SiteTable {

BigValue GetConstructionCost(int siteIdx, int floorIdx) {
    return FLOORS[siteIdx][floorIdx].Cost;
}

TimeSpan GetConstructionTime(int siteIdx, int floorIdx) {
    return TimeSpan::FromSeconds(FLOORS[siteIdx][floorIdx].Seconds);
}

FormulaPackage GetFormulaPack(int siteIdx, int floorIdx) {
    return {FLOORS[siteIdx][floorIdx].AddLevel};
}

std::string GetSiteName(int siteIdx) {
    if (siteIdx < 0 || siteIdx >= MAX_SITE_CNT) return {};
    return StrUtil::ToI2("@SiteName", StrUtil::ToI2(ORDINALS[siteIdx]));
}

std::optional<std::string> GetMilestone(int siteIdx) {
    if (siteIdx < FIRST_MILESTONE_SITE || siteIdx >= MAX_SITE_CNT) return std::nullopt;
    // The fixed "th" fits because only sites 4 and 5 get here; a lower FIRST_MILESTONE_SITE would
    // give "3thRoom1_Built".
    return fmt::format("{}thRoom1_Built", siteIdx + 1);
}

std::vector<std::string> GetMilestones() {
    std::vector<std::string> milestones;
    for (int siteIdx = 0; siteIdx < MAX_SITE_CNT; ++siteIdx) {
        // Sites without a milestone are skipped, so the five sites give two entries.
        if (auto milestone = GetMilestone(siteIdx)) milestones.push_back(std::move(*milestone));
    }
    return milestones;
}

}  // namespace SiteTable
