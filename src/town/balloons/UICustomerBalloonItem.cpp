/*
 * Fills a balloon over a customer, pulses its picture and closes it by timer or by call. SetItem
 * stores the customer and hide action, and both ways of closing go through ActiveOffBalloon. A tap
 * goes to the customer unless a minigame is playing.
 */
#include "town/balloons/UICustomerBalloonItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "presentation/links/MiniGameLink.h"
#include "town/customers/Customer.h"

REGISTER_COMPONENT(UICustomerBalloonItem);

void UICustomerBalloonItem::Bind(Binder& bind) {
    OverheadWidget::Bind(bind);
    BIND(img_icon, trs_image);
    BIND_HANDLER(OnClickBalloon);
}

void UICustomerBalloonItem::SetItem(Customer& customer, const Node& balloonPos, const Sprite* icon, float delay,
                                    Action hideEvent) {
    _customer = &customer;
    _hideEvent = std::move(hideEvent);
    img_icon->SetSprite(icon);
    Follow(balloonPos);
    if (delay > 0) After(delay, [this] { ActiveOffBalloon(); });
}

void UICustomerBalloonItem::ActiveOffBalloon() {
    // The action is moved out before it runs, so a second call cannot run it again.
    Invoke(std::exchange(_hideEvent, {}));
    SetActive(false);
}

void UICustomerBalloonItem::OnEnable() {
    // A pulse killed midway can leave another scale behind. One round takes 0.2 + 0.3 + 0.3 + 1 =
    // 1.8 seconds.
    trs_image->Scale = Vec2{1};
    seq_punch = Tween::Sequence(*this)
                    .Append(Tween::Scale(*trs_image, 0.97f, 0.2f))
                    .Append(Tween::Scale(*trs_image, 1.1f, 0.3f))
                    .Append(Tween::Scale(*trs_image, 1.f, 0.3f))
                    .AppendInterval(1)
                    .Loops(Tween::FOREVER);
}

void UICustomerBalloonItem::OnDisable() {
    // Otherwise a timer from this showing could close the next one.
    CancelDelayedCalls();
    seq_punch.Kill();
    OverheadWidget::OnDisable();
}

void UICustomerBalloonItem::OnClickBalloon() {
    if (!MiniGameLink::IsPlaying()) _customer->OnClickBalloon();
}
