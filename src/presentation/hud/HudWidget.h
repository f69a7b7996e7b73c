#pragma once

#include "engine/scene/Component.h"

/// A feature's piece of the HUD. Its layout is a file in one of the folders of `screens/hud/`; UIMain starts it.
class HudWidget : public Component {
public:
    /// The records are loaded, and the town is built.
    virtual void Init() {}
    /// The records have caught up with the time away.
    virtual void OnLoadCompleteEvent() {}
};
