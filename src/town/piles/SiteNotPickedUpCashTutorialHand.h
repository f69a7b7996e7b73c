#pragma once

#include "engine/scene/Component.h"

/// A hand that, a second after it is shown, points at the oldest coin of its pile.
class SiteNotPickedUpCashTutorialHand final : public Component {
private:
    void OnEnable() override;
    Routine Appear();
};
