#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "engine/core/Strings.h"

/// One element of a layout file, with its styles and includes already worked in.
struct Element {
    std::string Tag;
    std::map<std::string, std::string, std::less<>> Attributes;
    std::vector<Element> Children;
    std::string File;
    int Line = 0;

    const std::string* Find(std::string_view attribute) const;
    /// Throws a LoadError that names this element's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// Reads each layout file once, and applies the theme to it.
class Layouts final : public Service<Layouts> {
public:
    Layouts();

    /// A path under assets/.
    const Element& Load(std::string_view file);
    /// A layout from text; `file` names it in errors.
    const Element& Parse(std::string_view text, std::string_view file);

private:
    const Element& Keep(std::string_view file, Element element);
    void Expand(Element element, std::vector<Element>& into) const;
    void Include(Element element, std::vector<Element>& into) const;
    void ApplyStyles(Element& element, std::set<std::string>& parameters) const;

    StringMap<Element> _styles;
    StringMap<Element> _files;
};
