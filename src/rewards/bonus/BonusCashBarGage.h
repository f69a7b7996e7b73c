#pragma once

#include "engine/core/Services.h"
#include "presentation/hud/HudWidget.h"

/// The bar of bonus cash that hangs over the town until it is collected.
class BonusCashBarGage final : public HudWidget, public Service<BonusCashBarGage> {
public:
    /// Hides the bar, and counts down to the next.
    void OnCollected();

private:
    void Bind(Binder& bind) override;
    void Init() override;
    void ShutdownBonusCashBar();
    void OnClickBar();

    Node* btn_bonusBar{};
};
