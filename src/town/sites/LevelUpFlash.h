#pragma once

#include "engine/scene/Component.h"

class Image;

/// Makes a store's or a stall's picture jump and flash: up to `peak` at `rise` a second, then down at `fall`.
class LevelUpFlash final : public Component {
public:
    /// Nothing happens while it is playing.
    void OnLevelUpEffect();

private:
    void Bind(Binder& bind) override;
    Routine Flash();

    Image* _picture{};
    float _peak = 0;
    float _rise = 1;
    float _fall = 1;
    TaskHandle cor_levelUpEffect;
};
