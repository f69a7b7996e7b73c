#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;
class UITweenScale;

/// A toast that pops in, stays for a while and pops out.
class DefaultMessage final : public Component {
public:
    void SetMessage(std::string str, float duration);

private:
    void Bind(Binder& bind) override;
    Routine HideAfter(float duration);

    Text* txt_message{};
    UITweenScale* _onEnableTween{};
    TaskHandle cor_disable;
};
