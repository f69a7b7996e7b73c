#pragma once

#include "engine/tween/Tween.h"
#include "presentation/hud/HudWidget.h"
#include "presentation/links/CaptureLink.h"

class Image;
class Text;

/// Takes a picture of the town to share, and now and then has a customer ask for one, which pays.
class ScreenCapture final : public HudWidget, public CaptureLink {
public:
    /// In average site fees.
    static constexpr int REWARD_COEF = 40;

    void Init() override;
    bool IsCaptureOn() const override;
    void ShowCaptureBtn(bool withReward) override;
    void OnClickClose() override;

private:
    void Bind(Binder& bind) override;
    /// Restarts the wait for the next camera balloon.
    void PlayProcess();
    Routine Cycle(float delay);

    void OnClickCapture();
    void GrantReward();
    void ShowShareBtn();
    void OnClickShare();

    /// Takes every touch for as long as the view is open.
    Node* _cover{};
    Node* _captureObj{};
    Node* _shareObj{};
    Node* _rewardObj{};
    Text* txt_reward{};
    Image* img_capturedScreen{};
    TaskHandle cor_cycle;
    Tween seq_balloon;
};
