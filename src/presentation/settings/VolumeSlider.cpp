/*
 * Passes the slider's moves on to the sound manager, and takes the stored volume back whenever the
 * component is enabled.
 */
#include "presentation/settings/VolumeSlider.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"

REGISTER_COMPONENT(VolumeSlider);

void VolumeSlider::Bind(Binder& bind) {
    bind.ByClass(_slider);
    bind.Attribute("channel", _channel);
    _slider->OnChange.Add(this, [this](float value) { SoundMgr::Instance().SetVolume(_channel, value); });
}

void VolumeSlider::OnEnable() {
    _slider->SetValue(SoundMgr::Instance().GetVolume(_channel));
}
