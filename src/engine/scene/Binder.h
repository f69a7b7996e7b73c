#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

struct Element;
class TreeBuilder;

// How an attribute's text becomes a value. Each returns false when it cannot.
bool ParseAttribute(std::string_view text, std::string& value);
bool ParseAttribute(std::string_view text, bool& value);
bool ParseAttribute(std::string_view text, int& value);
bool ParseAttribute(std::string_view text, float& value);
/// "x y", or one number for both.
bool ParseAttribute(std::string_view text, Vec2& value);
/// "all", "horizontal vertical" or "left top right bottom".
bool ParseAttribute(std::string_view text, Edges& value);
bool ParseAttribute(std::string_view text, Color& value);

/// A member's name, whose first letter may be small.
template <NamedEnum E>
bool ParseAttribute(std::string_view text, E& value) {
    std::string capital(text);
    if (!capital.empty()) capital[0] = static_cast<char>(std::toupper(capital[0]));
    const std::optional<E> parsed = ParseEnum<E>(capital);
    value = parsed.value_or(value);
    return parsed.has_value();
}

/// Values between spaces; for a list of Vec2, between commas.
template <class T>
bool ParseAttribute(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view piece : Split(text, std::is_same_v<T, Vec2> ? ',' : ' ')) {
        if (!ParseAttribute(piece, values.emplace_back())) return false;
    }
    return true;
}

/// Joins one component to its layout. Whatever is missing fails the load, naming the file and line.
class Binder {
public:
    Binder(TreeBuilder& builder, const Element& element, Node& node, Component* component);

    /// The nearest node of this name at or below this one; T is Node or one of that node's components.
    template <class T>
    void Field(std::string_view name, T*& field) {
        field = As<T>(Named(name));
    }
    /// Every node of this name below, in tree order.
    template <class T>
    void Field(std::string_view name, std::vector<T*>& fields) {
        for (Node* node : AllNamed(name, 0)) fields.push_back(As<T>(*node));
    }
    template <class T, size_t N>
    void Field(std::string_view name, std::array<T*, N>& fields) {
        for (size_t i = 0; Node * node : AllNamed(name, N)) fields[i++] = As<T>(*node);
    }
    /// For BIND.
    void Fields(std::string_view names, auto&... fields) {
        const auto list = Split(names, ',');
        size_t i = 0;
        (Field(list[i++], fields), ...);
    }

    /// The first component of this class at or below this node, whatever its node is called.
    template <class T>
    void ByClass(T*& field) {
        field = _node.GetBelow<T>();
        if (!field) FailLacking(_node, typeid(T));
    }

    /// Reads an attribute when it is there, and says whether it was.
    template <class T>
    bool Attribute(std::string_view name, T& value) {
        const std::string* text = Read(name);
        if (text && !ParseAttribute(*text, value)) FailValue(name, *text);
        return text != nullptr;
    }

    /// Offers a method to `on-click="Name"` and its kin, here and below. One that takes an int or an enumeration
    /// is named with its value: `on-click="OnClickTab(2)"`.
    template <class Class, class... Arg>
    void Handler(std::string_view name, void (Class::*method)(Arg...)) {
        _node._handlers.emplace_back(name, [owner = static_cast<Class*>(_component), method]([[maybe_unused]] int n) {
            (owner->*method)(static_cast<Arg>(n)...);
        });
    }

    /// Subscribes the handler that this attribute names, if it is there, ahead of what code adds, also in Bind.
    template <class... Args>
    void Emits(std::string_view attribute, Event<Args...>& event) {
        Resolve(attribute, [&event, owner = _component](Action handler) { event.AddFirst(owner, std::move(handler)); });
    }

    /// For a component that reads its own child elements, which are built into nothing.
    const Element& Source() const { return _element; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    template <class T>
    T* As(Node& node) const {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            T* component = node.Get<T>();
            if (!component) FailLacking(node, typeid(T));
            return component;
        }
    }

    Node& Named(std::string_view name) const;
    std::vector<Node*> AllNamed(std::string_view name, size_t count) const;
    const std::string* Read(std::string_view attribute);
    void Resolve(std::string_view attribute, std::function<void(Action)> subscribe);
    [[noreturn]] void FailLacking(const Node& node, const std::type_info& type) const;
    [[noreturn]] void FailValue(std::string_view name, std::string_view text) const;

    TreeBuilder& _builder;
    const Element& _element;
    Node& _node;
    Component* _component;
};

/// Inside Bind: binds each field to the node that has the field's name.
#define BIND(...) bind.Fields(#__VA_ARGS__, __VA_ARGS__)
/// Inside Bind: offers a method of this class to the layout under its own name.
#define BIND_HANDLER(Method) bind.Handler(#Method, &std::remove_pointer_t<decltype(this)>::Method)
