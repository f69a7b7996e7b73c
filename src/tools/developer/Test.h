#pragma once

#include "engine/scene/Component.h"

/// Little shows in the town, for trying the camera, a conversation and the building of a floor.
class Test final : public Component {
public:
    void ShowConversation();
    void InvokeCameraMove();
    /// Really adds a floor to the first site.
    Routine InvokeCameraZoomOut();
    void DrawHexagon() const;
};
