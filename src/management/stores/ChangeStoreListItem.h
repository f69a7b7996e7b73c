#pragma once

#include "engine/scene/Component.h"

class Button;
class FloorStoreChangeStoreContent;
class Image;
class StoreTypeData;
class Text;

/// One store type in the change-store tab.
class ChangeStoreListItem final : public Component {
public:
    void SetInfo(StoreTypeData& data, FloorStoreChangeStoreContent& parent);
    /// Redraws it. The "new" mark shows this once.
    void OnEnableEvent();
    void SetSelected(bool selected);

    StoreTypeData* Data{};
    Button* btn_item{};

private:
    void Bind(Binder& bind) override;
    void OnClickItem();

    Text* txt_storeName{};
    Image* img_BG{};
    Image* img_storeView{};
    Node* _viewLock{};
    Node* _lockParent{};
    Node* _selectLabel{};
    Node* _newMark{};
    Node* _openableNoticeMark{};
    FloorStoreChangeStoreContent* _parent{};
};
