#pragma once

#include "management/stores/StoreUpgradeButton.h"

class Image;
class StoreTypeData;
class Text;

/// The row of one store type, or of what it waits for while it is locked.
class StoreUpgradePopupItem final : public StoreUpgradeButton {
public:
    void Init(StoreTypeData& data);

private:
    void Bind(Binder& bind) override;

    Node* _content{};
    Node* _lock{};
    Image* img_lockedIcon{};
    Text* txt_openCondition{};
    Text* txt_curEffect{};
    Text* txt_nextEffect{};
};
