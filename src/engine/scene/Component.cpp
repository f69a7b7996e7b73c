#include "engine/scene/Component.h"

#include <utility>

#include "engine/scene/Node.h"

namespace {

/// Filled before main, and only read afterwards.
StringMap<ComponentFactory>& Factories() {
    static StringMap<ComponentFactory> factories;
    return factories;
}

}  // namespace

void Component::SetActive(bool active) {
    _node->SetActive(active);
}

bool Component::IsActive() const {
    return _node->IsActive();
}

// An earlier hook may have changed the node again, so this goes by how things stand now.
void Component::FollowNode() {
    if (IsActive() && !std::exchange(_bCreated, true)) OnCreate();
    if (IsActive() == _bEnabled) return;
    _bEnabled = !_bEnabled;
    if (_bEnabled) {
        OnEnable();
    } else {
        StopRoutines();
        OnDisable();
    }
}

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}
