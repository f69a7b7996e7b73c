/*
 * Presents one speaker by name and portrait, growing in from 90% size when the frame appears and
 * dimming while the speaker merely listens.
 */
#include "goals/conversation/SpeakerFrame.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "presentation/camera/CharacterCamera.h"

REGISTER_COMPONENT(SpeakerFrame);

namespace {

constexpr float ENTRANCE_SCALE = 0.9f;
constexpr float ENTRANCE_SECONDS = 0.7f;
constexpr Color LISTENING{0.7f, 0.68f, 0.7f, 1};

}  // namespace

void SpeakerFrame::Bind(Binder& bind) {
    BIND(_portrait, txt_characterName);
}

void SpeakerFrame::Show(std::string_view speaker) {
    // The entrance starts from the hidden state alone, so a new speaker in a frame already up is
    // swapped without it shrinking first.
    if (!GetNode().IsActiveSelf()) {
        SetActive(true);
        GetNode().Scale = Vec2{ENTRANCE_SCALE};
        Tween::Scale(GetNode(), 1, ENTRANCE_SECONDS).Ease(eEase::OutCubic);
    }
    txt_characterName->SetText(StrUtil::ToI2(speaker));
    _portrait->ShowCharacter(speaker);
    SetSpeaking(true);
}

void SpeakerFrame::SetSpeaking(bool speaking) {
    GetNode().Shade = speaking ? Color{} : LISTENING;
}
