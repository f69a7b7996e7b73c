#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class ChangeStoreListItem;
class FloorStoreData;
class Prefab;
class ScrollView;
class StoreUnlockPanel;
class Text;
enum class eStoreGroup;
enum class eStoreType;

/// The change-store tab of the floor-store popup: every store type, by group.
class FloorStoreChangeStoreContent final : public Component {
public:
    void OnSetFloor(FloorStoreData& floor);
    /// Puts this store on the selected floor, free of charge.
    void OnChangeView(eStoreType type);
    void MoveToSiteItem(int idx);
    void RefreshItems();

    /// By eStoreType.
    std::vector<ChangeStoreListItem*> _items;
    StoreUnlockPanel* _openCondition{};
    /// Runs after each change of store.
    Action _tutorialAction;

private:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void LockUntilTutorialClear();
    void MarkSelected();
    /// None shows them all.
    void OnClickThema(eStoreGroup group);

    Prefab* _template{};
    Node* rt_itemParent{};
    ScrollView* _scrollRect{};
    /// "All" comes first, then the groups.
    std::vector<Node*> img_themas;
    std::vector<Text*> txt_themas;
    Color color_select;
    Color color_noneSelect;
    FloorStoreData* _fsData{};
    bool _bLockedForTutorial = false;
};
