#pragma once

#include "foundation/objects/Singleton.h"
#include "presentation/links/CaptureLink.h"

class Image;
class Text;

/// Takes a picture of the town to share, and now and then has a customer ask for one.
class ScreenCapture final : public Singleton<ScreenCapture>, public CaptureLink {
public:
    using Singleton::Instance;

    void Init();
    bool IsCaptureOn() const override { return _bCaptureOn; }
    void ShowCaptureBtn(bool withReward) override;

private:
    void Bind(Binder& bind) override;
    /// Starts the wait for the next camera balloon afresh.
    void PlayProcess();
    static Routine Cycle(float delay);

    void OnClickCapture();
    void PayReward();
    void ShowShareBtn();
    void OnClickShare();
    void OnClickClose();

    Node* _captureObj{};
    Node* _shareObj{};
    Node* _rewardObj{};
    Text* txt_reward{};
    Image* img_capturedScreen{};
    TaskHandle cor_cycle;
    bool _bCaptureOn = false;
};
