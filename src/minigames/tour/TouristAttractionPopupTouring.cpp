/*
 * Shows a customer on the way and counts down the time left. Init subscribes to the record's time
 * event, and each event redraws the clock. When no time is left, the popup is told to show the
 * result, and OnDisable then undoes the subscription and the shaking.
 */
#include "minigames/tour/TouristAttractionPopupTouring.h"

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "minigames/tour/TourItems.h"
#include "minigames/tour/TouristAttractionPopup.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(TouristAttractionPopupTouring);

void TouristAttractionPopupTouring::Bind(Binder& bind) {
    BIND(txt_customerTouring, txt_remainingTime, img_customer, rt_car);
}

void TouristAttractionPopupTouring::Init() {
    const eCustomer customer = TourRecord().TouristInfo1.CustomerType;
    txt_customerTouring->SetText(StrUtil::ToI2("@TouringCustomer", StrUtil::ToI2(EnumName(customer))));
    img_customer->SetSprite(CharacterSprite::GetCustomerSprite(customer));
    TourRecord().OnUpdateTime.AddOnce(this, &TouristAttractionPopupTouring::SetTimeUI);
    CarPunch();
    // Draws the clock without waiting for the next event. It comes last because it may switch to
    // the result at once, and a shake started after that would run on in a disabled panel.
    SetTimeUI();
}

void TouristAttractionPopupTouring::OnDisable() {
    TourRecord().OnUpdateTime.RemoveAll(this);
    Tween::Kill(*rt_car);
    // A shake cut off halfway leaves the car off its place.
    rt_car->Position = Vec2{0};
}

void TouristAttractionPopupTouring::SetTimeUI() {
    const TimeSpan left = TourRecord().TouristInfo1.RemainingTourTime;
    txt_remainingTime->SetText(StrUtil::ToI2("RemainingTime") + " : " + left.ToClock());
    if (left <= TimeSpan{}) GetNode().GetAbove<TouristAttractionPopup>()->FinishTouring();
}

void TouristAttractionPopupTouring::CarPunch() {
    Tween::Kill(*rt_car);
    // Each shake starts the next in a new random direction, at most 3 units long, until OnDisable
    // kills it.
    Tween::PunchPosition(*rt_car, Random::InsideUnitCircle() * 3.f, 0.5f, 5).OnComplete([this] { CarPunch(); });
}
