/*
 * Spreads a total of experience over the hearts in order, each taking its full need before the
 * next gets any.
 */
#include "management/staff/HeartRow.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(HeartRow);

void HeartRow::Bind(Binder& bind) {
    BIND(img_heartFills);
}

HeartRow::Progress HeartRow::Show(int heartExp) {
    for (Image* fill : img_heartFills) fill->FillAmount = 0;
    if (heartExp < 0) return {};

    int rest = heartExp;
    for (size_t k = 0; k < img_heartFills.size(); ++k) {
        const int need = StaffTable::HeartNeedExp[k];
        Image& fill = *img_heartFills[k];
        // With needs of 10 and 20, say, an experience of 15 fills the first heart and leaves the
        // second at 5 of 20, a quarter. Exactly 10 moves on to the second heart at zero.
        if (rest < need) {
            fill.FillAmount = static_cast<float>(rest) / static_cast<float>(need);
            return {fill.GetNode().Parent(), rest, need};
        }
        fill.FillAmount = 1;
        rest -= need;
    }
    return {};
}
