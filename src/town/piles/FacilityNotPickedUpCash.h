#pragma once

#include "town/piles/NotPickedUpCash.h"

class StallData;

/// A stall's pile of leaves. It is hidden, and takes no taps, until the stall is built.
class FacilityNotPickedUpCash final : public NotPickedUpCash {
public:
    FacilityNotPickedUpCash();

    /// The saved profit shows as one leaf for each `averageFee`.
    void Init(StallData& data, const BigValue& averageFee);
    void OnAddCash(Vec2 pos) { ThrowCoin(pos); }
    void OnClickCash() override;

private:
    StallData* _data{};
};
