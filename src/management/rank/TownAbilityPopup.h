#pragma once

#include <vector>

#include "presentation/popups/Popup.h"

class Prefab;
class TownAbilityPopupItem;

/// The five town abilities. What is bought is saved once, on closing.
class TownAbilityPopup final : public Popup {
private:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void UpdateVariableUI();

    Prefab* _itemPrefab{};
    Node* rt_parent{};
    std::vector<TownAbilityPopupItem*> _items;
    bool _bWillSave = false;
};
