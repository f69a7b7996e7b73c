#pragma once

#include "engine/scene/Component.h"

class Area;
class Collider;

/// A stretch of road where a passing customer may drop litter.
class TrashArea final : public Component {
public:
    Vec2 GetRanPos() const;

private:
    void Bind(Binder& bind) override;
    void OnPassedBy(Collider& passer);

    Area* _area{};
    int _areaIdx = 0;
};
