#pragma once

#include "engine/scene/Node.h"

class Image;

/// Fills the picture of its node once a second, over and over.
class LoadingFill final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override { _fill = 0; }
    void Update() override;

    Image* img_fill{};
    float _fill = 0;
};
