#pragma once

#include <vector>

#include "presentation/popups/Popup.h"

class Image;
class Prefab;
class Slider;
class StoreUpgradePopupFastLevelUp;
class StoreUpgradePopupItem;
class TabBtn;
class Text;
enum class eStoreGroup;

/// Upgrades store types for leaves, a group at a time, and shows the group's bonus.
class StoreUpgradePopup final : public Popup {
public:
    void Init();
    void ShowContent(eStoreGroup group);
    /// A row or the fast panel has bought an upgrade.
    void OnUpgraded();

private:
    void Bind(Binder& bind) override;
    void OnHidden() override;
    void UpdateVariableUI();
    void ShowGroupBonus();

    Prefab* _template{};
    Node* trs_itemParent{};
    std::vector<TabBtn*> tabBtn_tabs;
    StoreUpgradePopupFastLevelUp* _fastLevelUp{};
    Image* img_group{};
    Text* txt_bonusLevel{};
    Text* txt_bonusThema{};
    Text* txt_bonusEffectThema{};
    Text* txt_bonusEffect{};
    Text* txt_bonusProgress{};
    Slider* img_bonusFill{};
    std::vector<StoreUpgradePopupItem*> _items;
    eStoreGroup _showedStoreGroupType{};
    bool _bDidLevelUp = false;
};
