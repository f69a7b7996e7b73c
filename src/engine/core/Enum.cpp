/*
 * Reads an enumeration's declaration text into name and value pairs, which the lookups then search
 * from the front in declaration order.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view member : Split(declaration, ',')) {
        const auto sides = Split(member, '=');
        if (sides.empty()) continue;
        // A list that does not parse is a mistake in the code, and throws at once.
        if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();  // NOLINT(bugprone-unchecked-optional-access)
        // Counts on from the last value as the compiler does: "None = -1, Normal, Rare, Max" gives
        // -1, 0, 1, 2.
        _members.emplace_back(sides[0], next++);
    }
}

const std::string& EnumTable::Name(int value) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string NAMELESS;
    for (const auto& member : _members) {
        // Where two members share a value, the one declared first gives the name.
        if (member.second == value) return member.first;
    }
    return NAMELESS;
}

std::optional<int> EnumTable::Value(std::string_view name) const {
    for (const auto& member : _members) {
        if (member.first == name) return member.second;
    }
    return std::nullopt;
}

std::vector<int> EnumTable::RealValues() const {
    std::vector<int> values;
    for (const auto& [name, value] : _members) {
        if (name != "None" && name != "Max") values.push_back(value);
    }
    return values;
}
