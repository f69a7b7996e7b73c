#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "foundation/amounts/BigValue.h"

class NoticeState;
enum class eBadge;

/// Follows the records, and switches the badges.
class NoticeWatchers final : public Tracked {
public:
    NoticeWatchers();

private:
    void Follow(eBadge badge, NoticeState& state);
    void WatchPrices();
    void CheckPostBox();
    void CheckQuests();
    void CheckTickets();
    void UpdateBuildingCosts();
    void CheckBuildingCosts();
    void UpdateUpgradeCosts();
    void CheckUpgradeCosts();

    /// The cheapest of each; 0 when there is nothing to buy.
    BigValue _siteMinCost;
    BigValue _facilityMinCost;
    std::array<BigValue, 5> _groupMinCosts;
};
