#pragma once

#include "engine/scene/Component.h"

/// A cloud that rises up a new building, by its own height.
class SiteCreateEffect final : public Component {
public:
    void OnEffect();

private:
    void Bind(Binder& bind) override;

    Node* _particle{};
};
