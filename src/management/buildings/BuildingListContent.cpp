#include "management/buildings/BuildingListContent.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "management/buildings/BuildingListItem.h"

void BuildingListContent::Bind(Binder& bind) {
    BIND(_scrollRect, _template, rt_parent);
}

const std::vector<BuildingListItem*>& BuildingListContent::Items() {
    if (_items.empty()) {
        _items = MakeItems();
        for (BuildingListItem* item : _items) {
            item->GetNode().MoveToLast();
            item->SetActive(true);
        }
    }
    return _items;
}

void BuildingListContent::OnEnable() {
    const ScrollRequest request = _request.value_or(ScrollRequest{FirstNotBuilt(), false});
    _request.reset();
    MoveToItem(request.Idx, request.IsShowGlow);
}

int BuildingListContent::FirstNotBuilt() {
    const auto& items = Items();
    const auto found = std::ranges::find_if_not(items, &BuildingListItem::IsBuilt);
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

void BuildingListContent::MoveToItem(int idx, bool isShowGlow) {
    if (!IsActive()) {
        _request = ScrollRequest{idx, isShowGlow};
        return;
    }
    BuildingListItem& item = *Items().at(std::max(idx, 0));
    _scrollRect->ScrollTo(item.GetNode());
    if (isShowGlow) item.OnEmphasize();
}
