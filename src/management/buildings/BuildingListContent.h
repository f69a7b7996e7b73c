#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

class BuildingListItem;
class Prefab;
class ScrollView;

/// One tab of the building list: a strip of cards that opens on the first one not yet built.
class BuildingListContent : public Component {
public:
    /// The cards in display order, made when first asked for.
    const std::vector<BuildingListItem*>& Items();

    ScrollView* _scrollRect{};

protected:
    /// Asked of a tab that is not showing, it is carried out when the tab shows.
    void MoveToItem(int idx, bool isShowGlow);

    Prefab* _template{};
    Node* rt_parent{};

private:
    struct ScrollRequest {
        int Idx;
        bool IsShowGlow;
    };

    /// Makes the cards, inactive, and lists them in display order.
    virtual std::vector<BuildingListItem*> MakeItems() = 0;

    void Bind(Binder& bind) override;
    void OnEnable() override;
    int FirstNotBuilt();
    void StartOnWholeCard();

    std::vector<BuildingListItem*> _items;
    std::optional<ScrollRequest> _request;
};
