#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

/// One symbol of a sheet, as a document that can be drawn by itself.
struct SpriteSource {
    std::string name;
    std::string origin;               ///< "file:line", for messages.
    std::array<double, 4> viewBox{};  ///< Left, top, width, height.
    std::array<double, 4> slices{};   ///< Left, top, right, bottom.
    int pixelWidth{};
    int pixelHeight{};
    std::string svg;
};

/// An SVG file whose top-level symbols are sprites; mistakes are thrown with their file and line.
class SvgSheet {
public:
    /// `shared` supplies the shapes that this file uses without defining them.
    explicit SvgSheet(std::filesystem::path path, const SvgSheet* shared = nullptr);

    std::vector<SpriteSource> Sprites() const;

private:
    void IndexDefinitions(pugi::xml_node node, pugi::xml_node definition);
    SpriteSource ReadSprite(pugi::xml_node symbol) const;
    std::string Isolate(pugi::xml_node symbol, const SpriteSource& sprite) const;
    void CopyReferences(pugi::xml_node node, pugi::xml_node defs, std::set<pugi::xml_node>& copied) const;
    bool CopyDefinition(const std::string& id, pugi::xml_node defs, std::set<pugi::xml_node>& copied) const;
    std::array<double, 4> FourNumbers(pugi::xml_node node, const char* attribute) const;
    std::string Place(std::ptrdiff_t offset) const;
    [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const;

    std::filesystem::path _path;
    const SvgSheet* _shared;
    std::vector<std::unique_ptr<SvgSheet>> _lenders;  ///< The files that `data-uses` names, for their shapes.
    std::string _text;
    pugi::xml_document _document;
    std::map<std::string, pugi::xml_node> _definitions;  ///< The outermost definition round each id.
};
