#pragma once

#include "engine/scene/Node.h"

class Text;

/// Types dots after the text of its node, over and over: `<TextTween add="..."/>`.
class TextTween final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Type();

    Text* _txt{};
    std::string _addTxt = "...";
    std::string _originText;
};
