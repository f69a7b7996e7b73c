/*
 * Builds nodes and components from an expanded element tree. For each element it adds an inactive
 * node, reads the attributes, adds the components, builds the children, and only then binds the
 * components, so whatever lies below is already bound. Building fails on an attribute that nothing
 * has read. Wishes for handlers are collected on the way and granted once the whole tree stands.
 */
#include "engine/scene/TreeBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/scene/Binder.h"
#include "engine/scene/Element.h"

namespace {

/// What a tag stands for.
struct Tag {
    std::string_view Name;
    std::string_view Class;
    eFlow Flow = eFlow::Stack;
};

// A tag without a class gives a plain node. A flow other than Stack also makes the node spread, as
// BuildNode sets it.
constexpr auto TAGS = std::to_array<Tag>({
    {"node"},
    {"popup"},
    {"panel"},
    {"row", {}, eFlow::Row},
    {"column", {}, eFlow::Column},
    {"grid", {}, eFlow::Grid},
    {"image", "Image"},
    {"sprite", "Image"},
    {"text", "Text"},
    {"button", "Button"},
    {"toggle", "Toggle"},
    {"slider", "Slider"},
    {"scroll", "ScrollView"},
    {"field", "TextField"},
    {"canvas", "Canvas"},
    {"prefab", "Prefab"},
});

// A capital first letter marks a component of the enclosing node; other tags become child nodes.
bool IsComponent(const Element& element) {
    return std::isupper(element.Tag.front()) != 0;
}

Component& AddComponent(std::string_view name, const Element& element, Node& node) {
    auto component = MakeComponent(name);
    if (!component) element.Fail(fmt::format("there is no component \"{}\"", name));
    return node.Add(std::move(component));
}

void ReadAnchor(Binder& bind, Box& box) {
    std::vector<std::string> words;
    // The mere presence of the attribute anchors the widget, and an axis that no word mentions
    // stays centred. So "left fill-y" gives Start across and Fill upright, while "top" alone
    // leaves the horizontal axis at Center.
    box.IsAnchored = bind.Attribute("anchor", words);
    auto& [x, y] = box.Anchor;
    for (const std::string& word : words) {
        if (word == "left" || word == "right") {
            x = word == "left" ? eAlign::Start : eAlign::End;
        } else if (word == "top" || word == "bottom") {
            y = word == "top" ? eAlign::Start : eAlign::End;
        } else if (word == "fill" || word == "fill-x" || word == "fill-y") {
            if (word != "fill-y") x = eAlign::Fill;
            if (word != "fill-x") y = eAlign::Fill;
        } else if (word != "center") {
            bind.Fail(fmt::format("\"{}\" is not an anchor", word));
        }
    }
}

void ReadBox(Binder& bind, Box& box) {
    bind.Attribute("size", box.Size);
    // Width and height come after size, so that either can override one axis of it.
    bind.Attribute("width", box.Size.x);
    bind.Attribute("height", box.Size.y);
    bind.Attribute("min-size", box.MinSize);
    bind.Attribute("margin", box.Margin);
    bind.Attribute("grow", box.Grow);
    bind.Attribute("flow", box.Flow);
    bind.Attribute("padding", box.Padding);
    bind.Attribute("gap", box.Gap);
    bind.Attribute("columns", box.Columns);
    bind.Attribute("align", box.Align);
    bind.Attribute("justify", box.Justify);
    ReadAnchor(bind, box);
}

}  // namespace

Node& TreeBuilder::Build(const Element& element, Node& parent) {
    TreeBuilder builder;
    Node& top = builder.BuildNode(element, parent, true);
    // Handlers are looked up last because a node above binds after its children and may offer its
    // handlers only then.
    for (const Wish& wish : builder._wishes) Grant(wish);
    return top;
}

Node& TreeBuilder::BuildNode(const Element& element, Node& parent, bool isTop) {
    const auto* tag = std::ranges::find(TAGS, element.Tag, &Tag::Name);
    if (tag == TAGS.end()) element.Fail(fmt::format("<{}> is not a tag", element.Tag));

    // The list of values read is shared by the whole recursion. Cutting it back to this length at
    // the end drops the entries of this subtree and leaves the parent's.
    const size_t readBefore = _read.size();
    Node& node = parent.AddChild({}, false);
    node.Layout.Flow = tag->Flow;
    node.Layout.Spreads = tag->Flow != eFlow::Stack;
    Binder bind(*this, element, node, nullptr);
    bool active = true;
    bind.Attribute("active", active);
    // The flag is set directly, so no hook runs. The top stays inactive whatever its attribute
    // says; the flags below it count once the top is activated.
    node._bActiveSelf = active && !isTop;
    ReadNode(element, node);

    std::vector<std::pair<Component*, const Element*>> components;
    const std::string_view tagClass = tag->Class;
    std::vector<std::string> classes;
    // The name comes from the first listed class, before the lines below put others in front. A
    // button with an image and is="Foo Bar" is named Foo, but its components are Button, Image,
    // Foo, Bar in that order.
    if (bind.Attribute("is", classes) && node.Name.empty()) node.Name = classes.at(0);
    if (tagClass != "Image" && element.Find("image")) classes.emplace(classes.begin(), "Image");
    if (!tagClass.empty()) classes.emplace(classes.begin(), tagClass);
    // A node that nothing names answers to its component's class, as the driver's paths expect.
    if (node.Name.empty() && !classes.empty()) node.Name = classes.front();
    components.reserve(classes.size() + element.Children.size());
    for (const std::string& name : classes) components.emplace_back(&AddComponent(name, element, node), &element);

    for (const Element& child : element.Children) {
        if (IsComponent(child)) {
            components.emplace_back(&AddComponent(child.Tag, child, node), &child);
        } else if (tagClass != "Prefab") {
            // The content of a prefab is left unbuilt, since Prefab builds it from the element for
            // each copy.
            BuildNode(child, node, false);
        }
    }

    for (const auto& [component, source] : components) {
        Binder binder(*this, *source, node, component);
        component->Bind(binder);
        // A component written as its own element has one reader, so it is checked at once. The
        // node's element may be read by any of its components, so its check waits until all are
        // bound.
        if (source != &element) CheckAllRead(*source);
    }
    CheckAllRead(element);
    _read.resize(readBefore);
    return node;
}

void TreeBuilder::ReadNode(const Element& element, Node& node) {
    Binder bind(*this, element, node, nullptr);
    bind.Attribute("name", node.Name);
    bind.Attribute("at", node.Position);
    bind.Attribute("scale", node.Scale);
    bind.Attribute("rotation", node.Rotation);
    bind.Attribute("pivot", node.Pivot);
    bind.Attribute("alpha", node.Alpha);
    bind.Attribute("order", node.Order);
    bind.Attribute("group", node.IsGroup);
    bind.Attribute("touch", node.TakesTouches);
    bind.Attribute("clip", node.ClipsChildren);
    bool passesTouches = false;
    bind.Attribute("pass-touches", passesTouches);
    node.AllowsTouches = !passesTouches;
    ReadBox(bind, node.Layout);
    // Fixed sizes count at once, before any layout has run.
    node.SetSize(node.Layout.Size);
}

void TreeBuilder::CheckAllRead(const Element& element) const {
    for (const auto& [name, value] : element.Attributes) {
        // Addresses are compared, not texts, so an equal value on another element does not pass
        // for this one. The search runs backwards because the latest reads are at the end.
        if (std::ranges::find(std::views::reverse(_read), &value) == _read.rend()) {
            element.Fail(fmt::format("nothing on <{}> reads \"{}\"", element.Tag, name));
        }
    }
}

void TreeBuilder::Grant(const Wish& wish) {
    // "Buy(3)" is cut to "Buy(3" and split into the name Buy and the argument 3. A bare "Close"
    // gets the argument 0.
    const auto pieces = Split(Trim(wish.Handler).substr(0, wish.Handler.find(')')), '(');
    const std::optional<int> argument = pieces.size() > 1 ? ParseNumber<int>(pieces[1]) : 0;
    if (pieces.empty() || !argument) wish.Source->Fail("a handler is a name, with at most a whole number after it");

    // The search starts at the wishing node itself, so the nearest offer of a name hides those
    // further up.
    for (const Node* node = wish.Place; node; node = node->Parent()) {
        for (const auto& [name, handler] : node->_handlers) {
            if (name == pieces[0]) return wish.Subscribe(std::bind_front(handler, *argument));
        }
    }
    wish.Source->Fail(fmt::format("nothing here or above offers the handler \"{}\"", pieces[0]));
}
