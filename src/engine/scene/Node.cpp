/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, and where they stand. Each node
 * stores whether it and all above it are active, and RefreshActive brings that up to date before
 * it runs any hook. Moving a node goes through Detach, which hands over its ownership for a
 * moment.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/scene/Scene.h"

Node::~Node() = default;

void Node::SetActive(bool active) {
    if (std::exchange(_bActiveSelf, active) != active) RefreshActive();
}

void Node::MarkActive(std::vector<Component*>& changed) {
    // A node without a parent counts as inactive here; Scene sets the flag of its root directly.
    const bool active = _bActiveSelf && _parent && _parent->_bActive;
    // If this node's state has not changed, nothing below it has either, so the walk stops.
    if (std::exchange(_bActive, active) == active) return;
    for (const auto& component : _components) changed.push_back(component.get());
    for (const auto& child : _children) child->MarkActive(changed);
}

void Node::RefreshActive() {
    std::vector<Component*> changed;
    MarkActive(changed);
    // All are created before any is enabled, so that an enabled hook can use what lies below it.
    for (Component* component : changed) {
        // Activity is checked again because an earlier OnCreate may have switched this node off.
        if (component->IsActive() && !std::exchange(component->_bCreated, true)) component->OnCreate();
    }
    for (Component* component : changed) component->FollowNode();
}

void Node::Destroy() {
    Scene::Instance()._doomed.emplace_back(this);
}

Node& Node::AddChild(std::string name, bool active) {
    Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(name)));
    child._parent = this;
    child._bActiveSelf = active;
    child._bActive = active && _bActive;
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    // The index must be found while the parent is still known. A caller that drops the returned
    // pointer destroys the node and all below it.
    const auto place = _parent->_children.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

void Node::SetParent(Node& parent) {
    std::unique_ptr<Node> self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    RefreshActive();
}

void Node::SetSiblingIndex(size_t index) {
    Node& parent = *_parent;
    std::unique_ptr<Node> self = Detach();
    // The index counts the siblings without this node: moving A to 2 in A, B, C gives B, C, A.
    // Larger values mean the end.
    const auto place = static_cast<ptrdiff_t>(std::min(index, parent._children.size()));
    parent._children.insert(parent._children.begin() + place, std::move(self));
    _parent = &parent;
}

size_t Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

Node* Node::Find(std::string_view name) const {
    // Searching level by level makes the nearest match win. The queue grows during the loop, hence
    // the index.
    std::vector<const Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (child->Name == name) return child.get();
            if (!child->_children.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::vector<Node*> Node::Subtree() {
    std::vector<Node*> nodes;
    for (std::vector<Node*> stack{this}; !stack.empty();) {
        const auto& children = nodes.emplace_back(stack.back())->_children;
        stack.pop_back();
        // Pushed in reverse, the first child is popped first, so parents come before children and
        // siblings keep their order.
        for (const auto& child : std::views::reverse(children)) stack.push_back(child.get());
    }
    return nodes;
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    if (auto* drawable = dynamic_cast<Drawable*>(&added)) _look = drawable;
    // On an active node this runs OnCreate and OnEnable at once.
    added.FollowNode();
    return added;
}

Affine Node::WorldTransform() const {
    return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 position) {
    // The slot is subtracted because LocalTransform adds it back: for 130 in the parent's space
    // and a slot at 100, Position becomes 30.
    Position = _parent->WorldTransform().Inverse() * position - _slot;
}

void Node::SetSize(Vec2 size) {
    Layout.Size = size;
    for (const int axis : {0, 1}) {
        // An AUTO axis keeps its last size until the next layout.
        if (size[axis] != Box::AUTO) _size[axis] = size[axis];
    }
}

void Node::Place(const Rect& rect) {
    _size = rect.Size();
    _slot = rect.At(Pivot);
}
