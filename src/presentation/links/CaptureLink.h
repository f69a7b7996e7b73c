#pragma once

#include "engine/core/Event.h"
#include "engine/core/Services.h"

/// What the screens and the town need of the screen capture, which implements it.
class CaptureLink : public Service<CaptureLink> {
public:
    virtual ~CaptureLink() = default;

    static bool IsOpen() { return Find() && Find()->IsCaptureOn(); }

    /// The popup gate listens.
    Event<> OnCloseScreenCapture;

    virtual bool IsCaptureOn() const = 0;
    virtual void ShowCaptureBtn(bool withReward) = 0;
    virtual void OnClickClose() = 0;
};
