#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "rewards/shop/ShopPopupWealthContentItem.h"

/// The shop's bundle tab: hours of the town's cash income and, once there is a stall, of its leaves.
class ShopPopupWealthContent final : public Component {
private:
    using Items = std::array<ShopPopupWealthContentItem*, ShopPopupWealthContentItem::BUNDLE_CNT>;

    void Bind(Binder& bind) override;
    void OnEnable() override;

    Items _cashItems{};
    Items _leafItems{};
    Node* _leaf{};
    Node* _leafLock{};
};
