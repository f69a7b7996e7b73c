#pragma once

#include "engine/scene/Component.h"

class Text;

/// Counts down in sight, after a silent wait, and then closes what is on top: `mini-game="true"` for a mini-game's.
class TimerClose final : public Component {
public:
    /// Shows it, from the start.
    void InitTime();

private:
    void Bind(Binder& bind) override;
    void Update() override;
    void Expire();

    Text* txt_description{};
    bool _bMiniGame = false;
    float _remainingTime = 0;
    float _delay = 0;
};
