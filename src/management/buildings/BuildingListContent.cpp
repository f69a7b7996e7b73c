/*
 * Makes a tab's cards on first use and positions the strip whenever the tab is enabled. OnEnable
 * takes the pending request, or else the first card not built, and hands it to MoveToItem, which
 * scrolls, aligns to a whole card and may start the glow. Called on an inactive tab, MoveToItem
 * only stores the request for the next OnEnable.
 */
#include "management/buildings/BuildingListContent.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "management/buildings/BuildingListItem.h"

void BuildingListContent::Bind(Binder& bind) {
    BIND(_scrollRect, _template, rt_parent);
}

const std::vector<BuildingListItem*>& BuildingListContent::Items() {
    // Emptiness marks the list as not made yet, so an empty result of MakeItems is asked for again
    // on the next call.
    if (_items.empty()) {
        _items = MakeItems();
        for (BuildingListItem* item : _items) {
            // Moving each node to the end in list order makes the sibling order equal _items,
            // whatever order the cards were created in. Activation has to wait until MakeItems has
            // given the cards their data, because enabling a card runs Fill.
            item->GetNode().MoveToLast();
            item->SetActive(true);
        }
    }
    return _items;
}

void BuildingListContent::OnEnable() {
    const ScrollRequest request = _request.value_or(ScrollRequest{FirstNotBuilt(), false});
    // A request serves one opening; the next one starts at the first unbuilt card again.
    _request.reset();
    MoveToItem(request.Idx, request.IsShowGlow);
}

int BuildingListContent::FirstNotBuilt() {
    const auto& items = Items();
    const auto found = std::ranges::find_if_not(items, &BuildingListItem::IsBuilt);
    // With everything built, the strip opens on the first card.
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

void BuildingListContent::MoveToItem(int idx, bool isShowGlow) {
    if (!IsActive()) {
        _request = ScrollRequest{idx, isShowGlow};
        return;
    }
    // A negative index means the first card; one past the end makes at() throw.
    BuildingListItem& item = *Items().at(std::max(idx, 0));
    _scrollRect->ScrollTo(item.GetNode());
    StartOnWholeCard();
    if (isShowGlow) item.OnEmphasize();
}

void BuildingListContent::StartOnWholeCard() {
    // Centred, the card would leave a cut one at the left edge: begin the strip at the nearest whole card instead, one
    // gap from the edge, so that nothing of the card before shows.
    const auto& items = Items();
    // The gap is measured between the first two cards, so a single card stays where ScrollTo put
    // it.
    if (items.size() < 2) return;
    const Node& window = _scrollRect->GetNode();
    const auto inWindow = [&window](const Node& card, Vec2 point) {
        for (const Node* node = &card; node && node != &window; node = node->Parent())
            point = node->LocalTransform() * point;
        return point.x;
    };
    const Node& first = items[0]->GetNode();
    const float firstLeft = inWindow(first, first.LocalRect().Min);
    const float gap =
        inWindow(items[1]->GetNode(), items[1]->GetNode().LocalRect().Min) - inWindow(first, first.LocalRect().Max);
    const float edge = window.LocalRect().Min.x + window.Layout.Padding.Left + gap;
    float shift = firstLeft - edge;
    // Finds the card whose left side is nearest to the edge. With the edge at 30 and cards
    // starting at -250, 60 and 370, the distances are -280, 30 and 340, so the offset grows by 30.
    for (const BuildingListItem* item : items) {
        const float left = inWindow(item->GetNode(), item->GetNode().LocalRect().Min) - edge;
        if (std::abs(left) < std::abs(shift)) shift = left;
    }
    _scrollRect->SetOffset(_scrollRect->Offset() + shift);
}
