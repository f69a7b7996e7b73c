#pragma once

#include "engine/scene/Node.h"
#include "presentation/sound/SoundMgr.h"

class Slider;

/// Ties the slider of its node to the volume of one `channel`.
class VolumeSlider final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnEnable() override;

    Slider* _slider{};
    eAudio _channel = eAudio::BGM;
};
