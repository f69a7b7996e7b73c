#pragma once

#include <string>
#include <vector>

#include "foundation/objects/ObjectPool.h"
#include "foundation/objects/Singleton.h"

class Customer;
class UICustomerBalloonItem;
class UICustomerSpeechItem;
struct Sprite;

/// The layer of buttons and remarks over the visitors' heads. None hides under the HUD or under another.
class UICustomerBalloonController final : public Singleton<UICustomerBalloonController> {
public:
    UICustomerBalloonItem& SetCustomer(Customer& customer, const Node& balloonPos, const Sprite* icon, float delay,
                                       Action hideEvent);
    void ShowSpeech(const Node& balloonPos, std::string content, float delay);

private:
    void Bind(Binder& bind) override;
    /// After the camera has moved. The oldest balloons keep their places, and remarks give way to balloons.
    void LateUpdate() override;
    /// What the HUD shows now, on the screen, into `_covered`.
    void FindCoveredByHud();

    ObjectPool<UICustomerBalloonItem> _balloonPool;
    ObjectPool<UICustomerSpeechItem> _speechPool;
    std::vector<Handle<Node>> _keptClear;
    std::vector<Rect> _covered;
    std::vector<Rect> _placed;
    bool _bFoundHud = false;
};
