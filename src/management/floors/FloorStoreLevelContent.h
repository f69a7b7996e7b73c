/*
 * Ties the tap and hold handling of LevelUpButton to one floor store, through the overrides and
 * the floor last passed to OnSetFloor.
 */
#pragma once

#include "management/floors/LevelUpButton.h"

class Button;
class FloorStoreData;
class Image;
class LevelSheet;
class Text;

/// The level tab of the floor-store popup.
class FloorStoreLevelContent final : public LevelUpButton {
public:
    void OnSetFloor(FloorStoreData& floor);

    Button* btn_levelUp{};

private:
    void Bind(Binder& bind) override;
    bool CanPay() const override;
    void LevelUp() override;
    void ShowLack() override;
    void UpdateVariableUI();

    LevelSheet* _sheet{};
    Image* img_store{};
    Text* txt_storeName{};
    Text* txt_place{};
    // Borrowed, and null until the first OnSetFloor.
    FloorStoreData* _fsData{};
};
