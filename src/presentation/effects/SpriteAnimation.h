#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Image;
struct Sprite;

/// Shows `frames` in turn on the picture of its node. A pass takes 60 / `frame` seconds, then rests for `loop-delay`.
class SpriteAnimation : public Component {
public:
    /// From the first frame.
    void PlayAnim();

protected:
    using Frames = std::vector<const Sprite*>;

    void Bind(Binder& bind) override;

    Frames _sprs;

private:
    void OnEnable() override { PlayAnim(); }
    Routine Animate();

    Image* _img{};
    float _frame = 60;
    float _loopDelay = 0;
    TaskHandle cor_animate;
};
