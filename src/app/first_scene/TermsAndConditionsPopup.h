#pragma once

#include "engine/scene/Component.h"

class Button;
class Toggle;

/// Asks a new player to agree to the terms before the town loads.
class TermsAndConditionsPopup final : public Component {
private:
    void Bind(Binder& bind) override;
    void OnClickPrivacy();
    void OnClickPrivacyReview();
    void OnClickPlay();
    void OnClickAgreeAndPlay() { Agree(true); }
    void Agree(bool toPushNotices);

    Toggle* toggle_privacy{};
    Toggle* toggle_pushNotice{};
    Button* btn_play{};
};
