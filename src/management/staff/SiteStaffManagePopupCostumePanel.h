#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "model/costumes/CostumeType.h"

class CostumeData;
class Image;
class PieceBar;
class Prefab;
class ScrollView;
class StaffData;

/// One costume of the wardrobe.
class SiteStaffManagePopupCostumePanelItem final : public Component {
public:
    CostumeData* Data{};

    void UpdateVariableUI(const StaffData& staff);

private:
    void Bind(Binder& bind) override;
    void OnClickItem();

    Image* img_BG{};
    PieceBar* _pieces{};
    Node* _equipMark{};
};

/// The staff page's wardrobe: all thirty costumes, or those of one kind.
class SiteStaffManagePopupCostumePanel final : public Component {
public:
    void Init(StaffData& staff);
    void ShowCostumePage(CostumeData& costume);

private:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void OnShowAll() { OnShowCostume(eCostumeType::None); }
    void OnShowCostume(eCostumeType type);
    void UpdateVariableUI();

    Prefab* _itemPrefab{};
    Node* trs_parent{};
    ScrollView* _scrollRect{};
    /// Behind the filter in force: all, hats, scarves, aprons.
    std::array<Node*, ToInt(eCostumeType::Max) + 1> _filterMarks{};
    std::vector<SiteStaffManagePopupCostumePanelItem*> _items;
    StaffData* _staffData{};
};
