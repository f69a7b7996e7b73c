/*
 * Builds the catalogue once, one item per customer and per guest, and then only repaints it.
 * Opening goes through ShowContent, which picks the tab, refreshes every item and, on the
 * customers' tab, scrolls to a waiting reward. While the popup is shown, the customers' reward
 * event triggers the same refresh.
 */
#include "management/customers/CustomerListPopup.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "management/customers/CustomerListItem.h"
#include "model/customers/CustomersData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/popups/TabBtn.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(CustomerListPopup);

namespace {

CustomersData& Customers() {
    return *DataMgr::Instance().InGame->Customers;
}

}  // namespace

void UIPopups::ShowCustomerListPopup() {
    Show<CustomerListPopup>([](auto& popup) { popup.ShowContent(0); });
}

void CustomerListPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(tabBtn_baseCustomer, tabBtn_guest, _baseCustomerTabNotice, _baseContent, _guestContent, rt_customers,
         rt_guests, _itemPrefab);
    BIND_HANDLER(ShowContent);
}

void CustomerListPopup::OnCreate() {
    // Returns the new item's pointer by value, so it stays good when _items grows and moves its
    // storage.
    const auto add = [this](Node& grid) { return _items.emplace_back(&_itemPrefab->Spawn<CustomerListItem>(grid)); };
    for (const eCustomer type : EnumValues<eCustomer>()) {
        // The type is captured by value because the click comes long after the loop has ended.
        add(*rt_customers)->Init(Customers().GetCustomer(type), ToInt(type), [type] {
            UIPopups::ShowBaseCustomerInfoPopup(type);
        });
    }
    for (const eGuest type : EnumValues<eGuest>()) {
        add(*rt_guests)->Init(Customers().GetGuest(type), ToInt(type), [type] { UIPopups::ShowGuestInfoPopup(type); });
    }
}

void CustomerListPopup::OnShown() {
    Popup::OnShown();
    Customers().OnBaseCustomersGettableReward.AddOnce(this, &CustomerListPopup::UpdateVariableUI);
}

void CustomerListPopup::OnHidden() {
    Popup::OnHidden();
    Customers().OnBaseCustomersGettableReward.RemoveAll(this);
}

// Any index other than 0 selects the guests.
void CustomerListPopup::ShowContent(int idx) {
    const bool isCustomers = idx == 0;
    tabBtn_baseCustomer->SetSelected(isCustomers);
    tabBtn_guest->SetSelected(!isCustomers);
    _baseContent->SetActive(isCustomers);
    _guestContent->SetActive(!isCustomers);
    UpdateVariableUI();
    if (isCustomers) ScrollToReward();
}

void CustomerListPopup::UpdateVariableUI() {
    for (CustomerListItem* item : _items) item->UpdateVariableUI();
    _baseCustomerTabNotice->SetActive(std::ranges::any_of(_items, &CustomerListItem::HasReward));
}

void CustomerListPopup::ScrollToReward() {
    const auto first = std::ranges::find_if(_items, &CustomerListItem::HasReward);
    // With no reward waiting, the list stays where it is.
    if (first == _items.end()) return;
    // ScrollTo needs final positions, and the content may only just have been switched on, so the
    // layout is brought up to date first.
    Canvas::LayOutAll();
    _baseContent->ScrollTo((*first)->GetNode());
}
