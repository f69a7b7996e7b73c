#pragma once

#include "presentation/hud/HudWidget.h"

/// The HUD button of the store upgrades, locked until the first stall stands.
class BtnStoreUpgrade final : public HudWidget {
public:
    void Init() override;

private:
    void Bind(Binder& bind) override;
    void CheckLockBtn();
    void OnClickStoreUpgrade();

    Node* _lockBtn{};
};
