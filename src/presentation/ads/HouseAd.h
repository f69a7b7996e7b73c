#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/AdNetwork.h"

class Slider;
class Text;

/// The desktop's ad network: a five-second poster for one of the town's own shops.
class HouseAd final : public Component, public AdNetwork {
public:
    void Load(const std::string& unitId) override;
    bool IsReady(const std::string& unitId) const override;
    void Show(const std::string& unitId) override;

private:
    void Bind(Binder& bind) override;
    Routine Play();
    void OnClickClose();
    void Hide();

    Node* _poster{};
    Node* btn_close{};
    std::vector<Node*> _pitch;
    Slider* _progress{};
    Text* txt_remaining{};
    std::string _loadedUnit;
    size_t _shownCnt = 0;
    bool _bLoaded = false;
    TaskHandle cor_play;
};
