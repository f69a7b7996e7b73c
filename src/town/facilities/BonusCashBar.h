#pragma once

#include "town/facilities/Facility.h"

/// The bar that earns by itself. Building it is one of the two moments to ask for a rating.
class BonusCashBar final : public Facility {
private:
    void FinishShowCreateEffectEvent() override;
};
