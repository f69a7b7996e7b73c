#pragma once

#include "management/floors/LevelUpButton.h"

class Image;
class StoreTypeData;
class Text;

/// A store type's picture, name and level beside the button that upgrades it for leaves.
class StoreUpgradeButton : public LevelUpButton {
protected:
    void Bind(Binder& bind) override;
    void Show(StoreTypeData& data);

private:
    void OnDisable() override;
    bool CanPay() const override;
    void LevelUp() override;
    void ShowLack() override;
    void CheckUpgradeBtn();
    void IconHitEffect();

    Image* img_icon{};
    Text* txt_name{};
    Text* txt_level{};
    Text* txt_nextLevel{};
    Text* txt_price{};
    StoreTypeData* _data{};
};
