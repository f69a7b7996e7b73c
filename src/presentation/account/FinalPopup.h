#pragma once

#include "presentation/popups/Popup.h"

/// Base of the popups that decide a town's fate or end the run. They wait for nothing, and stand above even the
/// tutorial; only their own buttons close them.
class FinalPopup : public Popup {
protected:
    /// Offers `Close` and `Quit` to the layout.
    void Bind(Binder& bind) override;
    void OnShown() override;
    void Close() { SetActive(false); }
    void Quit();
};

/// Says that another device has taken over the account.
class MultipleLoginPopup final : public FinalPopup {};

/// Says that part of the stored town could not be read.
class UnreadableSavePopup final : public FinalPopup {};
