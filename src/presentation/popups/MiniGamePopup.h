#pragma once

#include "engine/scene/Component.h"

/// Base of the windows inside a mini-game. They have a stack of their own, and their layouts bring their own blind.
class MiniGamePopup : public Component {
public:
    /// Closes the top mini-game popup, whichever that is.
    void RemovePopup();

protected:
    /// Offers `RemovePopup` to the layout.
    void Bind(Binder& bind) override;
};
