#pragma once

#include "foundation/text/StrUtil.h"
#include "platform/device/Device.h"
#include "presentation/popups/UIPopups.h"

/// Whether the network is there. If not, the player is told.
inline bool RequireNetwork() {
    if (Device::Instance().IsNetworkReachable()) return true;
    UIPopups::ShowConfirmPopup(StrUtil::ToI2("PleaseCheckNetwork"));
    return false;
}
