#pragma once

#include "engine/core/Enum.h"

/// Where a member stands in a run of members, counted from 0; nothing outside the run.
template <class E>
constexpr std::optional<int> IndexIn(E value, E first, E last) {
    if (value < first || value > last) return std::nullopt;
    return ToInt(value) - ToInt(first);
}

/// The member so many places after another.
template <class E>
constexpr E MemberAfter(E first, int places) {
    return static_cast<E>(ToInt(first) + places);
}
