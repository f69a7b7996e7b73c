#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// The car on the road, and the time until it is back.
class TouristAttractionPopupTouring final : public Component {
public:
    void Init();

private:
    void Bind(Binder& bind) override;
    void OnDisable() override;
    void SetTimeUI();
    void CarPunch();

    Text* txt_customerTouring{};
    Text* txt_remainingTime{};
    Image* img_customer{};
    Node* rt_car{};
};
