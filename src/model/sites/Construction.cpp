/*
 * Turns a construction into one short text and back, giving nothing for text that does not parse
 * whole.
 */
#include "model/sites/Construction.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "model/town/SavedLimits.h"

std::optional<Construction> Construction::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '_');
    if (parts.size() != 3) return std::nullopt;
    const std::optional<int> floorNum = ParseNumber<int>(parts[0]);
    const std::optional<DateTime> endTime = DateTime::Parse(parts[1]);
    // An unreadable count becomes -1, so the range check below refuses it along with negative
    // ones. Whether the floor fits the site is for SiteData::ReadConstruction.
    const int speedUpCnt = ParseNumber<int>(parts[2]).value_or(-1);
    if (!floorNum || !endTime || speedUpCnt < 0 || speedUpCnt > MAX_SAVED_COUNT) return std::nullopt;
    return Construction{*floorNum, *endTime, speedUpCnt};
}

std::string Construction::ToString() const {
    return fmt::format("{}_{}_{}", FloorNum, EndTime.ToString(), SpeedUpCnt);
}
