#pragma once

#include "presentation/popups/Popup.h"

/// The settings page beside the account and support page.
class OptionPopup final : public Popup {
private:
    void Bind(Binder& bind) override;
};
