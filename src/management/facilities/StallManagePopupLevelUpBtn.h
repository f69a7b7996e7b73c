/*
 * Declares the overrides through which the shared level-up button acts on the page's current
 * stall.
 */
#pragma once

#include "management/floors/LevelUpButton.h"

class StallManagePopup;

/// The stall page's level-up button.
class StallManagePopupLevelUpBtn final : public LevelUpButton {
private:
    bool CanPay() const override;
    void LevelUp() override;
    void ShowLack() override;
    StallManagePopup& Page() const;
};
