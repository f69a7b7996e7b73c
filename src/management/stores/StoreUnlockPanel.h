#pragma once

#include "engine/scene/Component.h"

class Button;
class ChangeStoreListItem;
class Image;
class Text;

/// Says what a locked store type waits for, and unlocks it once the town has the honor.
class StoreUnlockPanel final : public Component {
public:
    /// Asked again for the item that it shows, it closes.
    void ShowOpenCondition(ChangeStoreListItem& item);
    void CloseOpenCondition() { SetActive(false); }

private:
    void Bind(Binder& bind) override;
    void OnClickUnlock();

    Image* img_conditionItem{};
    Node* _conditionLock{};
    Text* txt_openCondition{};
    Text* txt_purchaseReward{};
    Text* txt_purchaseRewawrdStoreName{};
    Text* txt_conditionCost{};
    Button* btn_conditionUnlock{};
    ChangeStoreListItem* _conditionOpendItem{};
};
