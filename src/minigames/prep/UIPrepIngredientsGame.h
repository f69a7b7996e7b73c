#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class BtnShowAds;
class FoodStoragePopup;
class Image;
class PrepIngredientsGameData;
class Text;

PrepIngredientsGameData& PrepRecord();

/// The prep kitchen's display: chances and their refill, the store, and how clean the food is.
class UIPrepIngredientsGame final : public Component {
public:
    /// An ad has brought a chance back.
    Event<> OnRefilled;

    void UpdateUI();
    void SetProgressUI(int touchedCnt, int total);
    void DoPunchScaleStorageBtn();
    const Node& StorageButton() const { return *btn_foodStorage; }

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetRemainingTimeTxt();
    void OnClickShowStoragePopup();
    void OnClickChargeEnergyShowAds();

    std::vector<Node*> img_chances;
    Node* _noneChanceObj{};
    BtnShowAds* btn_chargeEnergyShowAds{};
    /// Beside the chances, and large in the panel that shows when none is left.
    std::vector<Text*> txt_remainingTime;
    Node* btn_foodStorage{};
    Text* txt_foodStorageCnt{};
    Image* img_fill{};
    Text* txt_progress{};
    FoodStoragePopup* _foodStoragePopup{};
};
