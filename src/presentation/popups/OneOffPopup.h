#pragma once

#include "presentation/popups/Popup.h"

/// A popup that is built for one showing and stands outside the stack. Deactivating it destroys it.
class OneOffPopup : public Popup {
protected:
    /// Offers `Close` to the layout.
    void Bind(Binder& bind) override;
    void OnHidden() override;
    void Close() { SetActive(false); }

private:
    bool UnblocksWhenHidden() const final { return false; }
};
