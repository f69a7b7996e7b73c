#include "town/facilities/BonusCashBar.h"

REGISTER_COMPONENT(BonusCashBar);

void BonusCashBar::FinishShowCreateEffectEvent() {}
