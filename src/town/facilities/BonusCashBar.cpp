/*
 * Asks for a rating once the bar's build effect has ended.
 */
#include "town/facilities/BonusCashBar.h"

#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(BonusCashBar);

void BonusCashBar::FinishShowCreateEffectEvent() {
    UIPopups::ShowRatePopup();
}
