#pragma once

#include "foundation/objects/Singleton.h"

/// Collects the pile under a finger the moment that it touches.
class NotPickedUpCashSensor final : public Singleton<NotPickedUpCashSensor> {
public:
    void OnLoadCompleteEvent() { _bBlockClick = false; }
    void SetBlockClick(bool on) { _bBlockClick = on; }

private:
    void Update() override;
    bool IsListening() const;

    bool _bBlockClick = true;
};
