/*
 * Reads a TOML table file section by section and refuses what does not fit. ReadAll parses the
 * file, then hands the callback a TableRow for each expected section. The row's getters fetch
 * through Section::Ask, which notes the field names and the last field found. The names let
 * ReadAll refuse fields that were not asked for, and the last field gives Fail its line.
 */
#include "model/tables/TableRow.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

// Lives on ReadAll's stack for one section and refers to its path and table, so neither it nor the
// row may be kept after the callback returns.
struct TableRow::Section {
    const std::filesystem::path& File;
    const toml::table& Fields;
    std::vector<std::string> Asked;
    /// The field last asked for that is there: a mistake is most likely in it.
    const toml::node* Last = nullptr;

    toml::node_view<const toml::node> Ask(std::string_view field) {
        Asked.emplace_back(field);
        const toml::node_view<const toml::node> value = Fields[field];
        // An absent field leaves Last at the one found before it, so Fail still has a line to
        // name.
        if (value) Last = value.node();
        return value;
    }
};

namespace {

int LineOf(const toml::source_region& source) {
    return static_cast<int>(source.begin.line);
}

toml::table Parse(const std::filesystem::path& file) {
    try {
        return toml::parse(ReadFile(file));
    } catch (const toml::parse_error& error) {
        throw LoadError(file, LineOf(error.source()), error.description());
    }
}

void RefuseOthers(const std::filesystem::path& file, const toml::table& table, const std::vector<std::string>& known) {
    for (const auto& [key, value] : table) {
        if (std::ranges::find(known, key.str()) == known.end()) {
            throw LoadError(file, LineOf(value.source()), fmt::format("'{}' is unknown here", key.str()));
        }
    }
}

}  // namespace

void TableRow::ReadAll(const std::filesystem::path& file, const std::vector<std::string>& names,
                       const std::function<void(TableRow&)>& read) {
    const toml::table table = Parse(file);
    RefuseOthers(file, table, names);
    for (const std::string& name : names) {
        const toml::table* fields = table[name].as_table();
        if (!fields) throw LoadError(file, 1, fmt::format("[{}] is missing", name));
        Section section{file, *fields, {}};
        TableRow row(name, section);
        read(row);
        // Asked is complete only after the callback, so this check cannot come earlier. A field
        // that the callback asks for in some cases only is refused in the others.
        RefuseOthers(file, *fields, section.Asked);
    }
}

std::vector<OpenCondition> TableRow::Conditions() {
    const toml::array* texts = _section.Ask("opens").as_array();
    if (!texts) Fail("'opens' must be a list of conditions");
    std::vector<OpenCondition> conditions;
    for (const toml::node& text : *texts) conditions.push_back(ParseCondition(text.value_or(std::string_view{})));
    return conditions;
}

OpenCondition TableRow::ParseCondition(std::string_view text) const {
    const std::vector<std::string_view> words = Split(text, ' ');
    const eCondition type = ParseEnum<eCondition>(words.empty() ? "" : words[0]).value_or(eCondition::None);
    if (type == eCondition::None || type == eCondition::Max) Fail(fmt::format("'{}' is no condition", text));

    // Three words leave the value empty for the number check below.
    OpenCondition condition{type, words.size() == 2 ? std::string(words[1]) : ""};
    // A facility without a number means that it is built, so this returns before the number check.
    if (const auto facility = condition.Facility(); facility && words.size() == 1) {
        return OpenCondition::FacilityBuilt(*facility);
    }
    const bool bNumber = type == eCondition::EnoughCash ? ParseNumber<double>(condition.Value).has_value()
                                                        : ParseNumber<int>(condition.Value).has_value();
    if (!bNumber) Fail(fmt::format("'{}' needs one number", text));
    return condition;
}

std::string TableRow::Text(std::string_view field) {
    // Missing or not a string, the field reads as empty text and does not fail as in Number.
    return _section.Ask(field).value_or(std::string{});
}

double TableRow::Number(std::string_view field) {
    return Positive(_section.Ask(field).value<double>(), field);
}

std::vector<double> TableRow::Numbers(std::string_view field) {
    const auto list = _section.Ask(field);
    if (!list) return {};
    if (!list.is_array()) Fail(fmt::format("'{}' must be a list", field));
    std::vector<double> numbers;
    for (const toml::node& entry : *list.as_array()) numbers.push_back(Positive(entry.value<double>(), field));
    return numbers;
}

double TableRow::Positive(std::optional<double> number, std::string_view field) const {
    // Not written as *number <= 0, since TOML allows nan, for which that is false and the value
    // would pass.
    if (!number || !(*number > 0)) Fail(fmt::format("'{}' must be a number above 0", field));
    return *number;
}

void TableRow::Fail(std::string_view problem) const {
    const toml::node& where = _section.Last ? *_section.Last : _section.Fields;
    throw LoadError(_section.File, LineOf(where.source()), fmt::format("[{}]: {}", _name, problem));
}
