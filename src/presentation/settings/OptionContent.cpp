#include "presentation/settings/OptionContent.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(OptionContent);

void OptionContent::Bind(Binder& bind) {
    BIND(btn_frames, _chosenMarks);
    BIND_HANDLER(OnClickFrame);
}

void OptionContent::OnClickFrame(int frame) {
    FrameRate::SetFrame(frame);
    UpdateFrameUI();
}

void OptionContent::UpdateFrameUI() {
    for (size_t i = 0; i < btn_frames.size(); ++i) {
        const bool chosen = FrameRate::CHOICES[i] == FrameRate::Stored();
        btn_frames[i]->SetInteractable(!chosen);
        _chosenMarks[i]->SetActive(chosen);
    }
}
