/*
 * Turns attribute text into typed values and finds the nodes that a component's fields point at.
 * The templates in the header call in here: Field through Named or AllNamed, Attribute through
 * Read and then a ParseAttribute overload. Emits goes through Resolve, which only queues a wish
 * with the builder. Lookups and values that do not fit end in Fail.
 */
#include "engine/scene/Binder.h"

#include <fmt/format.h>

#include "engine/core/TypeName.h"
#include "engine/scene/Element.h"
#include "engine/scene/TreeBuilder.h"

namespace {

// On failure the value stays as it was, so a field's default survives.
template <class T>
bool Keep(const std::optional<T>& parsed, T& value) {
    if (parsed) value = *parsed;
    return parsed.has_value();
}

}  // namespace

bool ParseAttribute(std::string_view text, std::string& value) {
    value = text;
    return true;
}

// Unlike the numbers, text that is neither word still sets the value to false.
bool ParseAttribute(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseAttribute(std::string_view text, int& value) {
    return Keep(ParseNumber<int>(text), value);
}

bool ParseAttribute(std::string_view text, float& value) {
    return Keep(ParseNumber<float>(text), value);
}

bool ParseAttribute(std::string_view text, Vec2& value) {
    std::vector<float> n;
    if (!ParseAttribute(text, n) || n.empty() || n.size() > 2) return false;
    value = {n.front(), n.back()};
    return true;
}

bool ParseAttribute(std::string_view text, Edges& value) {
    std::vector<float> n;
    // Lets through 1, 2 or 4 numbers; the empty check must come first, as the remainder by zero is
    // undefined.
    if (!ParseAttribute(text, n) || n.empty() || 4 % n.size() != 0) return false;
    // The indices wrap round: "8 4" gives 8, 4, 8, 4.
    value = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
    return true;
}

bool ParseAttribute(std::string_view text, Color& value) {
    return Keep(Color::Parse(text), value);
}

Binder::Binder(TreeBuilder& builder, const Element& element, Node& node, Component* component)
    : _builder(builder), _element(element), _node(node), _component(component) {}

Node& Binder::Named(std::string_view name) const {
    if (Node* node = _node.Find(name)) return *node;
    // The node itself is tried only once Find has come back with nothing.
    if (_node.Name != name) Fail(fmt::format("{} needs a node named \"{}\"", TypeName(typeid(*_component)), name));
    return _node;
}

std::vector<Node*> Binder::AllNamed(std::string_view name, size_t count) const {
    std::vector<Node*> nodes = _node.Subtree();
    std::erase_if(nodes, [name](const Node* node) { return node->Name != name; });
    // A count of 0 takes any number of nodes but none; the array Field passes its size, so its
    // writes stay in bounds.
    if (nodes.empty() || (count != 0 && nodes.size() != count)) {
        Fail(fmt::format("{} finds {} nodes named \"{}\"", TypeName(typeid(*_component)), nodes.size(), name));
    }
    return nodes;
}

const std::string* Binder::Read(std::string_view attribute) {
    const std::string* text = _element.Find(attribute);
    if (text) _builder._read.push_back(text);
    return text;
}

void Binder::Resolve(std::string_view attribute, std::function<void(Action)> subscribe) {
    if (const std::string* name = Read(attribute)) {
        // Holds the addresses of the element and node, so both must outlive the wish.
        _builder._wishes.push_back({&_element, &_node, *name, std::move(subscribe)});
    }
}

void Binder::Fail(std::string_view problem) const {
    _element.Fail(problem);
}

void Binder::FailLacking(const Node& node, const std::type_info& type) const {
    Fail(fmt::format("\"{}\" has no {}", node.Name, TypeName(type)));
}

void Binder::FailValue(std::string_view name, std::string_view text) const {
    Fail(fmt::format("\"{}\" will not do for {}", text, name));
}
