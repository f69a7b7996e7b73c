#pragma once

#include "engine/tween/Tween.h"
#include "town/balloons/OverheadWidget.h"

class Customer;
class Image;
struct Sprite;

/// The pulsing button over a visitor who has something for the player.
class UICustomerBalloonItem final : public OverheadWidget {
public:
    /// It goes after `delay` seconds or, with none, stays until it is taken down.
    void SetItem(Customer& customer, const Node& balloonPos, const Sprite* icon, float delay, Action hideEvent);
    /// Runs the hide action, and goes.
    void ActiveOffBalloon();

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickBalloon();

    Image* img_icon{};
    Node* trs_image{};
    Customer* _customer{};
    Action _hideEvent;
    Tween seq_punch;
};
