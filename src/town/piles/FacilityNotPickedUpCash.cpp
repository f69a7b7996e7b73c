/*
 * Shows a stall's uncollected profit as at most seven leaves, and pays it out on a tap.
 */
#include "town/piles/FacilityNotPickedUpCash.h"

#include "model/facilities/StallData.h"
#include "model/wealth/Asset.h"

REGISTER_COMPONENT(FacilityNotPickedUpCash);

namespace {

constexpr int CREATEOBJ_COUNT_MAX = 6;

}  // namespace

FacilityNotPickedUpCash::FacilityNotPickedUpCash() : NotPickedUpCash(CREATEOBJ_COUNT_MAX) {}

void FacilityNotPickedUpCash::Init(StallData& data, const BigValue& averageFee) {
    _data = &data;
    SetActive(true);
    // One above the limit, because CreateObj() refuses only when more than six already lie there.
    LayCoins(data.NotPickedUpProfit, averageFee, CREATEOBJ_COUNT_MAX + 1);
}

void FacilityNotPickedUpCash::OnClickCash() {
    const BigValue& profit = _data->NotPickedUpProfit;
    if (profit <= 0) return;
    ShowPayOut(eAsset::Leaf, profit, Vec2{0});
    // Comes last, since `profit` refers to the record's own field.
    _data->PickUpProfit();
}
