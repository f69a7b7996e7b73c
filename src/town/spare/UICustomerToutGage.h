/*
 * Ties a pooled bar to the node it follows. StartMovePos sets the node and the full amount, and
 * SetFill then takes values on that scale.
 */
#pragma once

#include "town/widgets/WidgetPool.h"

class Slider;

/// A bar that follows a customer.
class UICustomerToutGage final : public PoolingObj {
public:
    void StartMovePos(Node& target, int maxValue);
    void SetFill(int value);

private:
    void Bind(Binder& bind) override;
    void LateUpdate() override;

    Slider* slider_fill{};
    // Tested before each use, so without a target the bar stays where it is.
    Handle<Node> trs_target;
    int _maxValue = 1;
};

/// Hands out tout gauges.
class UICustomerToutGagePool final : public WidgetPool<UICustomerToutGage> {
public:
    UICustomerToutGage& GetGage() { return _pool.Get(); }
};
