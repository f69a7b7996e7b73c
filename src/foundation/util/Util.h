#pragma once

#include <span>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "foundation/time/DateTime.h"

/// Small helpers that know nothing of the town.
namespace Util {

/// An index, picked by these percentages; nothing when they add up to less than the draw.
std::optional<size_t> PickByPercent(std::span<const double> percents);
/// One entry, picked by percentages in the same order; "Error" when they add up to less than the draw.
std::string GetProbabilityResult(std::span<const std::string> list, std::span<const double> probabilityTable);
/// A draw from 0 to 100, both included.
float RollPercent();
/// A point of the rectangle between two corners.
Vec2 GetRandomVector3(Vec2 one, Vec2 two);

/// Such as 20240305_090703.
std::string GetMailKey(DateTime sendTime);
/// Compares the major and minor numbers. A text that is no version asks for no update.
bool GetVersionNeedUpdate(std::string_view cur, std::string_view store);

/// How long a move at constant speed takes.
inline float GetTweenSpeed(float curValue, float endValue, float speed) {
    return std::abs(endValue - curValue) / speed;
}

template <NamedEnum T>
T StringToEnum(std::string_view value, T defaultValue) {
    return ParseEnum<T>(value).value_or(defaultValue);
}

/// The member of T that has the same name, or `None`.
template <NamedEnum T, NamedEnum F>
T ConvertType(F value) {
    return StringToEnum(EnumName(value), T::None);
}

}  // namespace Util
