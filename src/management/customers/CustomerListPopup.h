#pragma once

#include <vector>

#include "presentation/popups/Popup.h"

class CustomerListItem;
class Prefab;
class ScrollView;
class TabBtn;

/// The catalogue of everybody who visits, customers on one tab and guests on the other.
class CustomerListPopup final : public Popup {
public:
    /// 0 for the customers, 1 for the guests.
    void ShowContent(int idx);

private:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void UpdateVariableUI();
    void ScrollToReward();

    TabBtn* tabBtn_baseCustomer{};
    TabBtn* tabBtn_guest{};
    Node* _baseCustomerTabNotice{};
    ScrollView* _baseContent{};
    Node* _guestContent{};
    Node* rt_customers{};
    Node* rt_guests{};
    Prefab* _itemPrefab{};
    std::vector<CustomerListItem*> _items;
};
