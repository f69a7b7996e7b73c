/*
 * Implements random picks by percentage, random points, a sortable text key from a time, and a
 * version comparison. Both picking functions share one draw from RollPercent, and differ in
 * whether they return an index or the entry itself.
 */
#include "foundation/util/Util.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace {

std::optional<std::pair<int, int>> MajorAndMinor(std::string_view version) {
    const std::vector<std::string_view> numbers = Split(version, '.');
    // Further numbers are ignored, so 1.2.3 and 1.2.9 count as equal.
    if (numbers.size() < 2) return std::nullopt;
    const std::optional<int> first = ParseNumber<int>(numbers[0]);
    const std::optional<int> second = ParseNumber<int>(numbers[1]);
    if (!first || !second) return std::nullopt;
    return std::pair(*first, *second);
}

}  // namespace

namespace Util {

std::optional<size_t> PickByPercent(std::span<const double> percents) {
    const float roll = RollPercent();
    double sum = 0;
    for (size_t i = 0; i < percents.size(); ++i) {
        // The running sum lays the shares end to end: with 20, 30 and 50, a roll of 35 is above 20
        // but within 50, which picks index 1.
        sum += percents[i];
        if (roll <= sum) return i;
    }
    return std::nullopt;
}

std::string GetProbabilityResult(std::span<const std::string> list, std::span<const double> probabilityTable) {
    // No pick becomes list.size(), so the bounds check below catches it, along with an index from
    // a table longer than the list.
    const size_t picked = PickByPercent(probabilityTable).value_or(list.size());
    return picked < list.size() ? list[picked] : "Error";
}

float RollPercent() {
    return Random::Range(0.f, 100.f);
}

Vec2 GetRandomVector3(Vec2 one, Vec2 two) {
    return {Random::Range(one.x, two.x), Random::Range(one.y, two.y)};
}

std::string GetMailKey(DateTime sendTime) {
    return fmt::format("{:02}{:02}{:02}_{:02}{:02}{:02}", sendTime.Year(), sendTime.Month(), sendTime.Day(),
                       sendTime.Hour(), sendTime.Minute(), sendTime.Second());
}

bool GetVersionNeedUpdate(std::string_view cur, std::string_view store) {
    const auto running = MajorAndMinor(cur);
    const auto required = MajorAndMinor(store);
    // The pair compares major first, then minor, as numbers: 1.9 is older than 1.10, and 2.0 is
    // not older than 1.5.
    return running && required && *running < *required;
}

}  // namespace Util
