#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

/// The banner that names what was levelled up, and bumps at each new level.
class LevelUpMessage final : public Component {
public:
    void SetMessage(std::string str, float duration);

private:
    void Bind(Binder& bind) override;
    void Update() override;

    Text* txt_message{};
    float _remainingTime = 0;
};
