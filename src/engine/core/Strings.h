#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

std::string_view Trim(std::string_view text);

/// The pieces between separators, trimmed, leaving out empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Replaces every occurrence.
std::string Replace(std::string text, std::string_view from, std::string_view to);

/// The number, when the whole text is one.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

struct StringHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A map by name that can be searched with a view.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;
