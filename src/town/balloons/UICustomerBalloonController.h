#pragma once

#include <string>

#include "foundation/objects/ObjectPool.h"
#include "foundation/objects/Singleton.h"

class Customer;
class UICustomerBalloonItem;
class UICustomerSpeechItem;
struct Sprite;

/// The layer of buttons and remarks over the visitors' heads.
class UICustomerBalloonController final : public Singleton<UICustomerBalloonController> {
public:
    UICustomerBalloonItem& SetCustomer(Customer& customer, const Node& balloonPos, const Sprite* icon, float delay,
                                       Action hideEvent);
    void ShowSpeech(const Node& balloonPos, std::string content, float delay);

private:
    void Bind(Binder& bind) override;

    ObjectPool<UICustomerBalloonItem> _balloonPool;
    ObjectPool<UICustomerSpeechItem> _speechPool;
};
