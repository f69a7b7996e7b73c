#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class Binder;
class Node;
class Painter;

/// One behaviour of a node. A class that layouts may name says REGISTER_COMPONENT(Class) in its source file.
class Component : public Behaviour {
public:
    Node& GetNode() const { return *_node; }

    /// Shows or hides the whole node.
    void SetActive(bool active);
    /// Whether the node and all above it are active.
    bool IsActive() const;

    /// For a world object that the player can tap: where, in world units.
    virtual std::optional<Rect> TapArea() const { return std::nullopt; }

protected:
    /// When the tree is built, active or not, after everything below is bound.
    virtual void Bind(Binder&) {}
    /// At the first activation, just before OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before the first Update.
    virtual void OnStart() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// Never runs when a scene is built or torn down.
    virtual void OnDisable() {}
    /// When a node that was once active is destroyed in play.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;
    friend class TreeBuilder;

    bool CanRunRoutines() const override { return IsActive(); }
    void FollowNode();

    Node* _node{};
    bool _bCreated = false;
    bool _bEnabled = false;
    bool _bStarted = false;
};

/// The component that gives a node its look. A node has at most one.
class Drawable : public Component {
public:
    /// The painter is already in the node's own space.
    virtual void Draw(Painter& painter) = 0;
    /// The size that it would like, given at most this width.
    virtual Vec2 Measure(float /*maxWidth*/) { return Vec2{0}; }
    /// Whether it adapts to the width that it is given, as text does.
    virtual bool IsFlexible() const { return false; }
};

using ComponentFactory = std::unique_ptr<Component> (*)();

/// Called before main, by REGISTER_COMPONENT alone.
bool RegisterComponent(std::string_view name, ComponentFactory factory);
/// Null for an unknown name.
std::unique_ptr<Component> MakeComponent(std::string_view name);

#define REGISTER_COMPONENT(Class)                            \
    [[maybe_unused]] static const bool Class##IsRegistered = \
        RegisterComponent(#Class, []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })
