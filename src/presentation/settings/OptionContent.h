#pragma once

#include "engine/scene/Node.h"
#include "foundation/time/FrameRate.h"

class Button;

/// The settings page: the frame rate, beside the volume sliders.
class OptionContent final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override { UpdateFrameUI(); }
    void OnClickFrame(int frame);
    void UpdateFrameUI();

    std::array<Button*, FrameRate::CHOICES.size()> btn_frames{};
    std::array<Node*, FrameRate::CHOICES.size()> _chosenMarks{};
};
