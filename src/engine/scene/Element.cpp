/*
 * Reads XML layout text into trees of elements, works styles and includes into them, and keeps
 * each finished tree under its file name. The constructor loads the styles first and leaves them
 * unexpanded, since their $ values are filled in from each user. Load and Parse both end in Keep,
 * where Expand walks a tree from the top down and leaves the merging to Borrow. When attributes
 * clash there, what an element already has outranks what it is lent.
 */
#include "engine/scene/Element.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <utility>

#include "engine/core/Files.h"

namespace {

/// Turns a parsed document into elements that know their lines.
class Reader {
public:
    Reader(std::string_view text, std::string_view file) : _text(text), _file(file) {}

    Element Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(_text.data(), _text.size());
        if (!result) throw LoadError(_file, LineAt(result.offset), result.description());
        return Convert(document.document_element());
    }

private:
    /// Offsets come in rising order.
    int LineAt(ptrdiff_t offset) {
        const size_t end = std::min(static_cast<size_t>(offset), _text.size());
        for (; _counted < end; ++_counted) _line += _text[_counted] == '\n';
        return _line;
    }

    Element Convert(pugi::xml_node node) {
        Element element{.Tag = node.name(), .File = _file, .Line = LineAt(node.offset_debug())};
        // By default pugixml drops comments and text that is only whitespace, so what fails here
        // is real text or CDATA.
        if (node.type() != pugi::node_element) element.Fail("words belong in a term, not between tags");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // If an attribute is repeated, emplace keeps the first.
            element.Attributes.emplace(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node child : node.children()) element.Children.push_back(Convert(child));
        return element;
    }

    std::string_view _text;
    std::string _file;
    size_t _counted = 0;
    int _line = 1;
};

Element ReadAsset(const std::filesystem::path& file) {
    // The reader holds only a view of the text, so reading has to finish within this one
    // expression.
    return Reader(ReadFile(file), "assets/" + file.lexically_relative(AssetPath("")).string()).Read();
}

std::optional<std::string> Take(Element& element, std::string_view attribute) {
    const auto found = element.Attributes.find(attribute);
    if (found == element.Attributes.end()) return std::nullopt;
    return std::move(element.Attributes.extract(found).mapped());
}

/// Fills in the `$name` values of a borrowed element from its user, and says whether the element is wanted.
bool Substitute(Element& element, const Element& user, std::set<std::string>& used) {
    bool wanted = true;
    for (auto each = element.Attributes.begin(); each != element.Attributes.end();) {
        auto& [name, value] = *each;
        // With text="$title" and if="$title", a user that has title="Hi" yields text="Hi". Without
        // a title, the text attribute goes and the element counts as unwanted. The if itself is
        // erased in both cases.
        const bool isParameter = value.starts_with('$');
        const std::string* given = isParameter ? user.Find(*used.insert(value.substr(1)).first) : &value;
        if (name == "if") wanted = given != nullptr;
        if (isParameter && given) value = *given;
        each = given && name != "if" ? std::next(each) : element.Attributes.erase(each);
    }
    for (auto child = element.Children.begin(); child != element.Children.end();) {
        child = Substitute(*child, user, used) ? child + 1 : element.Children.erase(child);
    }
    return wanted;
}

bool FillSlot(std::vector<Element>& elements, std::vector<Element>& content) {
    for (auto each = elements.begin(); each != elements.end(); ++each) {
        // Only the first slot in depth-first order is filled. The insertion invalidates the
        // iterators, so the search must end there.
        if (each->Tag == "slot") {
            elements.insert(elements.erase(each), std::move_iterator(content.begin()),
                            std::move_iterator(content.end()));
            return true;
        }
        if (FillSlot(each->Children, content)) return true;
    }
    return false;
}

/// Gives the user what a style or an included file lends: attributes that it lacks, and children round its own.
void Borrow(Element lender, Element& user, std::set<std::string>& used) {
    // Plain attributes go over before the substitution, so they serve as defaults for parameters:
    // a style with title="None" fills $title for a user that gives no title.
    for (const auto& attribute : lender.Attributes) {
        if (!attribute.second.starts_with('$')) user.Attributes.insert(attribute);
    }
    Substitute(lender, user, used);
    // Merging moves only the names that the user still lacks, and comes after the substitution so
    // that no raw $ value gets through.
    user.Attributes.merge(lender.Attributes);
    // Without a slot, the user's children follow the lender's own.
    if (!FillSlot(lender.Children, user.Children))
        std::ranges::move(user.Children, std::back_inserter(lender.Children));
    user.Children = std::move(lender.Children);
}

}  // namespace

const std::string* Element::Find(std::string_view attribute) const {
    const auto found = Attributes.find(attribute);
    return found == Attributes.end() ? nullptr : &found->second;
}

void Element::Fail(std::string_view problem) const {
    throw LoadError(File, Line, problem);
}

Layouts::Layouts() {
    auto files = ListFiles(AssetPath("screens/styles"), ".xml");
    files.insert(files.begin(), AssetPath("screens/theme.xml"));
    for (const auto& file : files) {
        for (Element& style : ReadAsset(file).Children) {
            // The name is taken out, not just read, or every user of the style would inherit it.
            const auto name = Take(style, "name");
            if (!name || _styles.contains(*name)) style.Fail("a style needs a name of its own");
            _styles.emplace(*name, std::move(style));
        }
    }
}

const Element& Layouts::Load(std::string_view file) {
    const auto found = _files.find(file);
    return found != _files.end() ? found->second : Keep(file, ReadAsset(AssetPath(file)));
}

const Element& Layouts::Parse(std::string_view text, std::string_view file) {
    return Keep(file, Reader(text, file).Read());
}

const Element& Layouts::Keep(std::string_view file, Element element) {
    std::vector<Element> expanded;
    Expand(std::move(element), expanded);
    // An include at the top may expand to several elements, of which the first is kept; if it
    // expands to none, at() throws. A name already in use has its layout replaced, so pointers to
    // the old children end here.
    return _files.insert_or_assign(std::string(file), std::move(expanded.at(0))).first->second;
}

void Layouts::Expand(Element element, std::vector<Element>& into) const {
    if (element.Tag == "include") return Include(std::move(element), into);

    std::set<std::string> parameters;
    ApplyStyles(element, parameters);
    // A style named like the tag applies to every element with that tag. It comes after the listed
    // styles, so it only fills what they left open.
    if (_styles.contains(element.Tag)) {
        element.Attributes["style"] = element.Tag;
        ApplyStyles(element, parameters);
    }
    // A value used up as a parameter must not stay behind as an attribute, because TreeBuilder
    // rejects attributes that nothing reads.
    for (const std::string& parameter : parameters) element.Attributes.erase(parameter);

    // The children are moved out first because each may expand into none, one or several elements
    // of the same vector.
    for (Element& child : std::exchange(element.Children, {})) Expand(std::move(child), element.Children);
    into.push_back(std::move(element));
}

void Layouts::Include(Element element, std::vector<Element>& into) const {
    std::vector<std::filesystem::path> files;
    if (const auto folder = Take(element, "folder")) {
        files = ListFiles(AssetPath(*folder), ".xml");
    } else if (const auto source = Take(element, "src"); source && exists(AssetPath(*source))) {
        files = {AssetPath(*source)};
    } else {
        element.Fail("an include needs a folder, or the src of a file that exists");
    }

    for (const auto& file : files) {
        Element lender = ReadAsset(file);
        // The result has the tag of the included file's top element, while the include's own
        // attributes and children take precedence as the user's. They are copied because a folder
        // repeats this for each file.
        Element user{lender.Tag, element.Attributes, element.Children, lender.File, lender.Line};
        std::set<std::string> parameters;
        Borrow(std::move(lender), user, parameters);
        for (const std::string& parameter : parameters) user.Attributes.erase(parameter);
        Expand(std::move(user), into);
    }
}

// The last style listed is applied first, because what an element already has holds.
void Layouts::ApplyStyles(Element& element, std::set<std::string>& parameters) const {
    const std::string list = Take(element, "style").value_or("");
    const auto names = Split(list, ' ');
    // With style="card wide", where card has width 10 and wide has 20, wide is applied first and
    // the width stays 20. Children nest likewise: wide wraps the element's own, and card wraps the
    // result.
    for (const auto& name : std::views::reverse(names)) {
        const auto style = _styles.find(name);
        if (style == _styles.end()) element.Fail("there is no style \"" + std::string(name) + '"');
        Borrow(style->second, element, parameters);
        // The borrowed style may have brought a style attribute of its own. Its base is applied
        // now, so it ranks below that style but above the names listed earlier.
        ApplyStyles(element, parameters);
    }
}
