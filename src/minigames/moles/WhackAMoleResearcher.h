#pragma once

#include <map>

#include "engine/scene/Component.h"

class Collider;
class Mole;

/// The marker that a drag anywhere moves. A mole that stays under it is caught.
class WhackAMoleResearcher final : public Component {
public:
    /// `area` is where it may go, in world units.
    void Init(const Rect& area);

private:
    void Bind(Binder& bind) override;
    void LateUpdate() override;
    void OnMoleEnter(Collider& collider);
    void OnMoleExit(Collider& collider);
    static Routine Stay(Mole* mole);

    Rect _area;
    std::map<const Collider*, TaskHandle> cor_checkStays;
};
