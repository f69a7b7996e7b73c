#pragma once

#include "engine/scene/Node.h"

class Image;

/// Slides a tiled picture's pattern along the diagonal, `speed` tiles a second.
class PatternMove final : public Component {
public:
    float Speed = 0.03f;

private:
    void Bind(Binder& bind) override;
    void Update() override;

    Image* _img{};
    float _offset = 0;
};
