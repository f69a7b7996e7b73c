#pragma once

#include "presentation/popups/Popup.h"

class CameraView;

enum class eStaffType;

/// Fills the screen with the plaza while a new member of staff arrives there. It has no blind, and no way out.
class StaffEmployPopup final : public Popup {
public:
    void Show(eStaffType staffType);

private:
    void Bind(Binder& bind) override;
    void OnShown() override;
    void OnHidden() override;

    CameraView* _view{};
    bool _bHidMainBtn = false;
};
