#pragma once

#include "engine/scene/Component.h"

class RemovePopupEvent;

/// Base of every window over the town. It stands in front of a blind, and hides the HUD's buttons while it is shown.
class Popup : public Component {
public:
    /// Closes the top popup, whichever that is.
    void RemovePopup();
    /// Closes this popup, wherever it lies. From the top of the stack, that lets in whatever waits.
    void CloseSelf();

protected:
    /// Offers `RemovePopup` to the layout.
    void Bind(Binder& bind) override;
    /// An override of either calls this first.
    virtual void OnShown();
    virtual void OnHidden();
    /// While blocked, neither a tap beside the popup nor the back key closes it.
    void SetBlockFlag(bool on);
    /// Whether hiding it frees the back key.
    virtual bool UnblocksWhenHidden() const { return true; }

private:
    void OnEnable() final { OnShown(); }
    void OnDisable() final { OnHidden(); }

    RemovePopupEvent* _blind{};
    bool _wasActiveOffBottomBtn = false;
};
