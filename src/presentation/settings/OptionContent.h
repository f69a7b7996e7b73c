#pragma once

#include "engine/scene/Node.h"
#include "foundation/time/FrameRate.h"

class Button;
class Toggle;

/// The settings page: the frame rate, beside the volume sliders, and the promotional notices' consent.
class OptionContent final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnClickFrame(int frame);
    void UpdateFrameUI();
    void OnChangePushNotice();

    std::array<Button*, FrameRate::CHOICES.size()> btn_frames{};
    std::array<Node*, FrameRate::CHOICES.size()> _chosenMarks{};
    Toggle* toggle_pushNotice{};
};
