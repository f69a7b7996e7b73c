#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);

    /// Empty for a value that has no name.
    const std::string& Name(int value) const;
    std::optional<int> Value(std::string_view name) const;
    /// Every value but `None` and `Max`, in order.
    std::vector<int> RealValues() const;

private:
    std::vector<std::pair<std::string, int>> _members;
};

/// Declares an enumeration that knows its members' names: NAMED_ENUM(eTier, None = -1, Normal, Rare, Max);
#define NAMED_ENUM(Type, ...)                       \
    enum class Type;                                \
    inline const EnumTable& EnumTableOf(Type) {     \
        static const EnumTable table(#__VA_ARGS__); \
        return table;                               \
    }                                               \
    enum class Type { __VA_ARGS__ }

template <class E>
concept NamedEnum = requires(E value) { EnumTableOf(value); };

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

template <NamedEnum E>
const std::string& EnumName(E value) {
    return EnumTableOf(value).Name(ToInt(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).Value(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member but `None` and `Max`, in order.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> list;
        for (const int value : EnumTableOf(E{}).RealValues()) list.push_back(static_cast<E>(value));
        return list;
    }();
    return values;
}
