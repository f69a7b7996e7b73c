#pragma once

#include "town/facilities/Facility.h"

/// The request board. Once it stands, a customer may bring a request every few minutes.
class SpecialQuestBoard final : public Facility {
private:
    void OnOpened() override;
    void FinishShowCreateEffectEvent() override;
    Routine Cycle();
};
