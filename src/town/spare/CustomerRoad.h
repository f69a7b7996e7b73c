#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A stretch of road, on a node with an Area. `next` names the sibling that it leads to.
class CustomerRoad final : public Component {
public:
    Vec2 GetNextPos() const;

private:
    void Bind(Binder& bind) override;

    std::string _nextRoad;
};
