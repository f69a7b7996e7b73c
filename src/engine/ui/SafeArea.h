#pragma once

#include "engine/scene/Node.h"

/// Keeps a widget that fills its canvas clear of whatever covers the screen's edges.
class SafeArea final : public Component {
private:
    void Update() override;
};
