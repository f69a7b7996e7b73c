#pragma once

#include "engine/scene/Component.h"

/// The blind: the dark layer behind a popup, whose tap closes what is on top.
class RemovePopupEvent final : public Component {
public:
    /// A blocked blind ignores taps, and disables the back key too.
    void SetBlockFlag(bool on);
    void OnClickRemovePopup();
    void OnClickRemoveMiniGamePopup();

private:
    void Bind(Binder& bind) override;

    bool _bBlockRemove = false;
};
