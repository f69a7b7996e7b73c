#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "model/costumes/CostumeType.h"
#include "presentation/popups/Popup.h"

class HeartRow;
class Image;
class Prefab;
class StaffData;
class Text;

/// One member in the staff list: their face, costumes and hearts, or what hiring them waits for.
class StaffListPopupItem final : public Component {
public:
    void Init(const StaffData& data);
    void OnUpdateVariableUI();

private:
    void Bind(Binder& bind) override;
    void ShowCostume(eCostumeType type);
    void OnClickItem();

    Node* _content{};
    Node* _lock{};
    Image* img_lock{};
    Text* txt_condition{};
    Image* img_icon{};
    Text* txt_name{};
    HeartRow* _hearts{};
    std::array<Image*, ToInt(eCostumeType::Max)> img_costumes{};
    const StaffData* _data{};
};

/// All ten members of staff, a site's two to a row.
class StaffListPopup final : public Popup {
private:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void OnShown() override;

    Prefab* _itemPrefab{};
    Node* rt_content{};
    std::vector<StaffListPopupItem*> _items;
};
