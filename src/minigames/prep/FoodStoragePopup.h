#pragma once

#include "foundation/objects/ObjectPool.h"
#include "presentation/popups/MiniGamePopup.h"

class Image;
class Text;
enum class eStaffFood;

/// One portion in the store, with the hearts that it gives.
class FoodStoragePopupItem final : public PoolingObj {
public:
    void SetInfo(eStaffFood food);

private:
    void Bind(Binder& bind) override;

    Image* img_icon{};
    Text* txt_value{};
};

/// Every portion of staff food that the player holds.
class FoodStoragePopup final : public MiniGamePopup {
public:
    /// Hidden while the popup is shown.
    Node* StorageButton{};

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;

    Node* txt_empty{};
    ObjectPool<FoodStoragePopupItem> _foods;
};
