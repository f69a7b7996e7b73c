#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Strings.h"
#include "engine/scene/Box.h"
#include "engine/scene/Component.h"

/// A place in the scene's tree, with the components that act there. World objects and widgets are both nodes.
class Node final : public Tracked {
public:
    explicit Node(std::string name = {}) : Name(std::move(name)) {}
    ~Node() override;

    std::string Name;

    /// In the parent's space, y up. For a widget, the offset from where the layout puts it.
    Vec2 Position{0};
    /// Degrees, anticlockwise.
    float Rotation = 0;
    Vec2 Scale{1};
    /// The point of a widget that it stands, turns and scales about: (0, 0) is its bottom left.
    Vec2 Pivot{0.5f};
    /// Alpha and Shade multiply down the tree.
    float Alpha = 1;
    Color Shade;
    /// From 0 to 1, how much colour it and all below it lose, as a control that cannot be used does; the most of it
    /// and those above it counts.
    float Grey = 0;

    /// In the world, things draw by order (added to the parent's), then from the highest y down.
    int Order = 0;
    /// In the world, everything below draws as one thing, in tree order.
    bool IsGroup = false;

    bool TakesTouches = false;
    /// False lets touches pass through this node and everything below it.
    bool AllowsTouches = true;
    bool ClipsChildren = false;

    Box Layout;
    /// Set by a Canvas: widgets begin here.
    enum class eSpace { Inherited, Screen, WorldCanvas } Space = eSpace::Inherited;

    // Activity. The hooks run at once.
    void SetActive(bool active);
    bool IsActiveSelf() const { return _bActiveSelf; }
    bool IsActive() const { return _bActive; }
    /// Takes effect when the frame ends.
    void Destroy();

    // The tree. Sibling order is draw order and layout order.
    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    Node& AddChild(std::string name = {}, bool active = true);
    /// Becomes the last child. Position is kept as it is, in the new parent's space.
    void SetParent(Node& parent);
    void SetSiblingIndex(size_t index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast() { SetSiblingIndex(_parent->_children.size() - 1); }
    size_t SiblingIndex() const;
    /// The nearest node of this name below, or null.
    Node* Find(std::string_view name) const;
    /// This node and all below it, in tree order.
    std::vector<Node*> Subtree();

    // Components.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Drawable* Look() const { return _look; }
    /// A component added by code is not bound.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// On this node or the nearest above.
    template <class T>
    T* GetAbove() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetAbove<T>();
    }
    /// On this node or the first below, active or not.
    template <class T>
    T* GetBelow() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->GetBelow<T>();
        return match;
    }

    // Geometry. Under a screen canvas "world" means screen pixels, y up; elsewhere world units.
    Affine LocalTransform() const { return Affine::From(_slot + Position, Rotation, Scale); }
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().Origin; }
    void SetWorldPosition(Vec2 position);
    /// A widget's size, as of the last layout.
    Vec2 Size() const { return _size; }
    /// Fixes the size; Box::AUTO leaves an axis to the layout.
    void SetSize(Vec2 size);
    Rect LocalRect() const { return {-Pivot * _size, (1.f - Pivot) * _size}; }
    Rect WorldRect() const { return WorldTransform() * LocalRect(); }
    /// For the layout: stand in this rectangle of the parent's space.
    void Place(const Rect& rect);

private:
    friend class Binder;
    friend class Scene;
    friend class TreeBuilder;

    void MarkActive(std::vector<Component*>& changed);
    void RefreshActive();
    std::unique_ptr<Node> Detach();

    Node* _parent{};
    Drawable* _look{};
    bool _bActiveSelf = true;
    bool _bActive = false;
    Vec2 _slot{0};
    Vec2 _size{0};
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    /// What the layout's `on-…` attributes at and below this node may name.
    std::vector<std::pair<std::string, std::function<void(int)>>> _handlers;
};
