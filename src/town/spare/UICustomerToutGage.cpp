/*
 * Copies the target's position on each late update, and shows the fill as a share of the maximum.
 */
#include "town/spare/UICustomerToutGage.h"

#include "engine/ui/Slider.h"

REGISTER_COMPONENT(UICustomerToutGage);
REGISTER_COMPONENT(UICustomerToutGagePool);

void UICustomerToutGage::Bind(Binder& bind) {
    BIND(slider_fill);
}

void UICustomerToutGage::StartMovePos(Node& target, int maxValue) {
    trs_target = &target;
    // Kept at 1 or more because SetFill divides by it. With a maximum of 4, a value of 1 fills a
    // quarter.
    _maxValue = std::max(maxValue, 1);
}

void UICustomerToutGage::SetFill(int value) {
    slider_fill->SetValue(static_cast<float>(value) / static_cast<float>(_maxValue));
}

void UICustomerToutGage::LateUpdate() {
    if (trs_target) GetNode().SetWorldPosition(trs_target->WorldPosition());
}
