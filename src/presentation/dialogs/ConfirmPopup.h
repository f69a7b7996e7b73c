/*
 * Declares the popup that ShowConfirmPopup fills through SetInfo.
 */
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "presentation/popups/Popup.h"

class Text;

/// A message with one button.
class ConfirmPopup final : public Popup {
public:
    void SetInfo(std::string description, Action confirm);

private:
    void Bind(Binder& bind) override;
    void OnClickConfirm();

    Text* txt_description{};
    // Run on a click, while the popup is still open.
    Action _confirmEvent;
};
