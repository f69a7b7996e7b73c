#pragma once

#include "presentation/effects/BtnPressEvent.h"

class Button;

/// Buys a step on a tap, and again and again while held, until the wallet runs dry.
class LevelUpButton : public BtnPressEvent {
protected:
    void Bind(Binder& bind) override;
    /// The punch, bubbles and chime of a step bought.
    void Celebrate(float punch = 1.1f);

    Button* _button{};

private:
    virtual bool CanPay() const = 0;
    virtual void LevelUp() = 0;
    /// What a tap that cannot be paid shows.
    virtual void ShowLack() {}

    void PressEvent() override;
    void OnClickLevelUp();

    /// The finger now down has become a hold, so lifting it is no tap.
    bool _bHeld = false;
};
