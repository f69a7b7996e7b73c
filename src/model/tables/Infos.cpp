/*
 * Finds a customer's bonus by level band.
 */
#include "model/tables/Infos.h"

#include <algorithm>

namespace {
constexpr int LEVELS_PER_BAND = 3;
}

CustomerBuffInfo::CustomerBuffInfo(std::vector<double> valueTable, std::vector<double> probability)
    : _valueTable(std::move(valueTable)), _probability(std::move(probability)) {}

double CustomerBuffInfo::AtLevel(const std::vector<double>& table, int level) {
    if (table.empty()) return 0;
    // Level 7 gives (7 - 1) / 3 = 2, the third entry; a one-entry table serves every level.
    return table[std::clamp((level - 1) / LEVELS_PER_BAND, 0, static_cast<int>(table.size()) - 1)];
}
