#pragma once

#include "management/stores/StoreUpgradeButton.h"

/// Always offers the cheapest upgrade among the unlocked store types.
class StoreUpgradePopupFastLevelUp final : public StoreUpgradeButton {
public:
    void SetFastLevelUpData();
};
