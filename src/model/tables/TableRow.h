#pragma once

#include <filesystem>
#include <functional>

#include "model/conditions/OpenCondition.h"

/// One section of a table file. Whatever is wrong with it throws a LoadError that names the line.
class TableRow {
public:
    /// Visits the named sections in order. The file holds exactly these, and each only the fields that `read` asks for.
    static void ReadAll(const std::filesystem::path& file, const std::vector<std::string>& names,
                        const std::function<void(TableRow&)>& read);

    template <NamedEnum E>
    E Key() const {
        const std::optional<E> key = ParseEnum<E>(_name);
        if (!key) Fail(fmt::format("'{}' is no known name", _name));
        return *key;
    }

    std::vector<OpenCondition> Conditions();
    std::string Text(std::string_view field);
    /// Above 0.
    double Number(std::string_view field);
    /// Each above 0; none when the field is left out.
    std::vector<double> Numbers(std::string_view field);

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Section;

    TableRow(std::string name, Section& section) : _name(std::move(name)), _section(section) {}

    OpenCondition ParseCondition(std::string_view text) const;
    double Positive(std::optional<double> number, std::string_view field) const;

    std::string _name;
    Section& _section;
};
