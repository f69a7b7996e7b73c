#pragma once

#include "engine/scene/Component.h"

class CustomerData;
class Image;
class Text;

/// One picture of the catalogue: a customer or a guest, or the shadow of one not met yet.
class CustomerListItem final : public Component {
public:
    void Init(const CustomerData& data, int idx, Action onClick);
    void UpdateVariableUI();
    bool HasReward() const;

private:
    void Bind(Binder& bind) override;
    void OnClickItem() { Invoke(_onClick); }

    Image* img_pictureFrame{};
    Image* img_icon{};
    Text* txt_name{};
    Node* _notice{};
    const CustomerData* _data{};
    int _idx = 0;
    Action _onClick;
};
