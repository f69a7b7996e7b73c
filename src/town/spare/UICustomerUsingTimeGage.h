#pragma once

#include "town/widgets/WidgetPool.h"

class Image;
enum class eStoreType;

/// A store's icon that fills up while a customer shops.
class UICustomerUsingTimeGage final : public PoolingObj {
public:
    void SetInfo(eStoreType type, Vec2 pos);
    void SetFill(float value);

private:
    void Bind(Binder& bind) override;

    Image* img_itemFill{};
};

/// Hands out shopping gauges.
class UICustomerUsingTimeGagePool final : public WidgetPool<UICustomerUsingTimeGage> {
public:
    UICustomerUsingTimeGage& GetGage() { return _pool.Get(); }
};
