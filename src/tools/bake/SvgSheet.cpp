/*
 * Loads a sheet, indexes its ids, and turns each top-level symbol into a small SVG document of its
 * own. The constructor does all the reading and indexing, after which Sprites only looks things
 * up. For each symbol, ReadSprite checks the numbers and Isolate builds the document, while
 * CopyReferences and CopyDefinition call each other to bring in whatever the shapes point at. A
 * definition can come from this sheet, from its lenders or from the shared sheet. Errors pass
 * through Place, which turns an offset in the text into a line.
 */
#include "tools/bake/SvgSheet.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "tools/bake/Files.h"

namespace {

constexpr double DEFAULT_SCALE = 1.5;
// The aspect ratio is let go because the pixel sizes are rounded up one by one, and the drawing
// should still fill both. The empty defs and g are filled by Isolate.
constexpr const char* FRAME = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
    preserveAspectRatio="none"><defs/>
    <g stroke="#5B3A2E" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/></svg>)";

/// The id that an `href` or a `url(#…)` points at, or nothing.
std::string ReferencedId(pugi::xml_attribute attribute) {
    constexpr std::string_view URL = "url(#";
    const std::string value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) return value.substr(1);
    const std::size_t url = value.find(URL);
    if (url == std::string::npos) return {};
    const std::size_t start = url + URL.size();
    // For "url(#glow)" the id starts at 5 and the bracket is at 9, so four characters are taken.
    return value.substr(start, value.find(')', start) - start);
}

/// Makes a group that styles its contents as `source` does.
pugi::xml_node AppendGroupLike(pugi::xml_node parent, pugi::xml_node source) {
    pugi::xml_node group = parent.append_child("g");
    for (const pugi::xml_attribute attribute : source.attributes()) {
        // The id is left behind, so that the group does not bring a second use of it into the
        // document.
        if (std::string_view(attribute.name()) != "id") group.append_copy(attribute);
    }
    return group;
}

}  // namespace

SvgSheet::SvgSheet(std::filesystem::path path, const SvgSheet* shared)
    : _path(std::move(path)), _shared(shared), _text(ReadWholeFile(_path)) {
    // The parser works on a copy of its own, so _text stays as it was read and the parser's
    // offsets can be counted in it.
    const pugi::xml_parse_result parsed = _document.load_buffer(_text.data(), _text.size());
    if (!parsed) throw std::runtime_error(Place(parsed.offset) + ": " + parsed.description());
    for (const pugi::xml_node child : _document.document_element()) {
        if (std::string_view(child.name()) == "defs") {
            // The defs element is only a wrapper: each child is indexed as a definition of its
            // own, so one reference does not pull in the whole block.
            for (const pugi::xml_node definition : child) IndexDefinitions(definition, definition);
        } else {
            IndexDefinitions(child, child);
        }
    }
    std::istringstream lenders(_document.document_element().attribute("data-uses").value());
    // The names are separated by spaces and taken from this sheet's folder.
    for (std::string file; lenders >> file;)
        _lenders.push_back(std::make_unique<SvgSheet>(_path.parent_path() / file, _shared));
}

std::vector<SpriteSource> SvgSheet::Sprites() const {
    std::vector<SpriteSource> sprites;
    for (const pugi::xml_node symbol : _document.document_element().children("symbol")) {
        sprites.push_back(ReadSprite(symbol));
    }
    return sprites;
}

void SvgSheet::IndexDefinitions(pugi::xml_node node, pugi::xml_node definition) {
    const std::string id = node.attribute("id").value();
    if (!id.empty() && !_definitions.emplace(id, definition).second) Fail(node, "the id '" + id + "' is used twice");
    // An id deep inside a definition leads to the outermost one, so copying it keeps the
    // surroundings it is drawn with.
    for (const pugi::xml_node child : node) IndexDefinitions(child, definition);
}

SpriteSource SvgSheet::ReadSprite(pugi::xml_node symbol) const {
    const std::string id = symbol.attribute("id").value();
    if (id.empty() || id.find(' ') != std::string::npos) Fail(symbol, "a symbol needs an id without spaces");

    SpriteSource sprite;
    sprite.name = _path.stem().string() + "/" + id;
    sprite.origin = Place(symbol.offset_debug());
    sprite.viewBox = FourNumbers(symbol, "viewBox");
    // Without the attribute all four slices stay zero.
    if (symbol.attribute("data-slice")) sprite.slices = FourNumbers(symbol, "data-slice");
    const double width = sprite.viewBox[2];
    const double height = sprite.viewBox[3];
    const auto [left, top, right, bottom] = sprite.slices;
    if (left + right > width || top + bottom > height) Fail(symbol, "the slices are larger than the viewBox");

    // The symbol's own scale comes first, then the one on the root element, then the default.
    const double sheetScale = symbol.parent().attribute("data-scale").as_double(DEFAULT_SCALE);
    const double scale = symbol.attribute("data-scale").as_double(sheetScale);
    if (width <= 0 || height <= 0 || scale <= 0) Fail(symbol, "the size and data-scale must be above zero");
    // Rounding up keeps the last part of a pixel: a viewBox 33 wide at 1.5 gives 49.5, so 50
    // pixels.
    sprite.pixelWidth = static_cast<int>(std::ceil(width * scale));
    sprite.pixelHeight = static_cast<int>(std::ceil(height * scale));
    // This comes last because Isolate writes the pixel sizes into the document.
    sprite.svg = Isolate(symbol, sprite);
    return sprite;
}

// Carrying only the definitions a sprite uses keeps a large sheet from being parsed once for each of its symbols.
std::string SvgSheet::Isolate(pugi::xml_node symbol, const SpriteSource& sprite) const {
    pugi::xml_document document;
    document.load_string(FRAME);
    pugi::xml_node root = document.document_element();
    root.append_attribute("viewBox") = symbol.attribute("viewBox").value();
    root.append_attribute("width") = sprite.pixelWidth;
    root.append_attribute("height") = sprite.pixelHeight;

    // The symbol's group sits inside one with the root's attributes, so inherited styles still
    // apply and the symbol's own override them.
    pugi::xml_node body = AppendGroupLike(AppendGroupLike(root.child("g"), symbol.parent()), symbol);
    for (const pugi::xml_node shape : symbol) body.append_copy(shape);

    std::set<pugi::xml_node> copied;
    CopyReferences(symbol, root.child("defs"), copied);
    // The shared styles go first, so that where two rules are equally specific this sheet's later
    // one wins. Lenders give shapes but no styles.
    for (const SvgSheet* sheet : {_shared, this}) {
        if (!sheet) continue;
        for (const auto& style : sheet->_document.select_nodes("/svg/style | /svg/defs/style")) {
            root.append_copy(style.node());
        }
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

void SvgSheet::CopyReferences(pugi::xml_node node, pugi::xml_node defs, std::set<pugi::xml_node>& copied) const {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string id = ReferencedId(attribute);
        if (!id.empty() && !CopyDefinition(id, defs, copied)) Fail(node, "nothing has the id '" + id + "'");
    }
    for (const pugi::xml_node child : node) CopyReferences(child, defs, copied);
}

bool SvgSheet::CopyDefinition(const std::string& id, pugi::xml_node defs, std::set<pugi::xml_node>& copied) const {
    const auto found = _definitions.find(id);
    if (found == _definitions.end()) {
        const auto lends = [&](const auto& sheet) { return sheet && sheet->CopyDefinition(id, defs, copied); };
        // The lenders are asked in the order they were named and the shared sheet last; the first
        // that has the id ends the search.
        return std::ranges::any_of(_lenders, lends) || lends(_shared);
    }
    // The node is noted before its references are followed. That gives two users of one gradient a
    // single copy, and stops definitions that refer to each other from going round for ever.
    if (copied.insert(found->second).second) {
        defs.append_copy(found->second);
        // This runs on the sheet that owns the definition, so ids inside it are looked up there
        // first and a mistake is reported with that file's name.
        CopyReferences(found->second, defs, copied);
    }
    return true;
}

std::array<double, 4> SvgSheet::FourNumbers(pugi::xml_node node, const char* attribute) const {
    std::istringstream text(node.attribute(attribute).value());
    std::array<double, 4> numbers{};
    for (double& number : numbers) text >> number;
    // A missing attribute reads as empty text and fails here too, as do commas between the
    // numbers.
    if (!text) Fail(node, std::string(attribute) + " needs four numbers");
    return numbers;
}

std::string SvgSheet::Place(std::ptrdiff_t offset) const {
    const std::string_view before = std::string_view(_text).substr(0, static_cast<std::size_t>(offset));
    return _path.string() + ":" + std::to_string(1 + std::ranges::count(before, '\n'));
}

void SvgSheet::Fail(pugi::xml_node node, const std::string& message) const {
    throw std::runtime_error(Place(node.offset_debug()) + ": " + message);
}
