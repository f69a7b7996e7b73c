#pragma once

#include "engine/scene/Node.h"

class Image;

/// Sends a gleam round and round over the picture of its node.
class ImgSelected final : public Component {
private:
    void Bind(Binder& bind) override;
    void Update() override;

    Image* _img{};
};
