#pragma once

#include <string>

#include "town/balloons/OverheadWidget.h"

class Text;

/// A remark that follows its speaker for a few seconds.
class UICustomerSpeechItem final : public OverheadWidget {
public:
    void SetItem(const Node& balloonPos, std::string content, float delay);

private:
    void Bind(Binder& bind) override;
    Routine Hide(float delay);

    Text* txt_content{};
};
