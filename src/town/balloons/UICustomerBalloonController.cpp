#include "town/balloons/UICustomerBalloonController.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "town/balloons/UICustomerBalloonItem.h"
#include "town/balloons/UICustomerSpeechItem.h"

REGISTER_COMPONENT(UICustomerBalloonController);

void UICustomerBalloonController::Bind(Binder& bind) {
    Prefab* _balloonPrefab{};
    Prefab* _speechPrefab{};
    BIND(_balloonPrefab, _speechPrefab);
    _balloonPool.Init(*_balloonPrefab, *_balloonPrefab->GetNode().Parent());
    _speechPool.Init(*_speechPrefab, *_speechPrefab->GetNode().Parent());
}

UICustomerBalloonItem& UICustomerBalloonController::SetCustomer(Customer& customer, const Node& balloonPos,
                                                                const Sprite* icon, float delay, Action hideEvent) {
    UICustomerBalloonItem& item = _balloonPool.Get();
    item.SetItem(customer, balloonPos, icon, delay, std::move(hideEvent));
    return item;
}

void UICustomerBalloonController::ShowSpeech(const Node& balloonPos, std::string content, float delay) {
    _speechPool.Get().SetItem(balloonPos, std::move(content), delay);
}
