#pragma once

#include "management/floors/LevelUpButton.h"

class BigValue;
class Button;
class FloorStoreData;
class Image;
class StallData;
class Text;

/// The HUD button that offers the town's cheapest level-up, whenever it can be paid.
class BtnFastLevelUp final : public LevelUpButton, public Service<BtnFastLevelUp> {
public:
    void OnLoadCompleteEvent();
    /// Picks the cheapest floor store or stall again.
    void UpdateMinCost();
    void CheckFastLevelUpBtn();

private:
    void Bind(Binder& bind) override;
    bool CanPay() const override;
    void LevelUp() override;
    BigValue LevelUpCost() const;
    void ShowTarget();
    void CheckHand();

    Button* btn_fastLevelUp{};
    Text* txt_floorName{};
    Text* txt_level{};
    Text* txt_levelUpCost{};
    Text* txt_placeNum{};
    Image* img_target{};
    Node* _hand{};
    FloorStoreData* _fsData{};
    StallData* _stallData{};
};
