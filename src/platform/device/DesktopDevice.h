#pragma once

#include "platform/device/Device.h"

/// A Linux desktop.
class DesktopDevice final : public Device {
public:
    /// With the embedded cloud no network is needed, so it always counts as reachable.
    DesktopDevice(const std::filesystem::path& dataDir, bool needsNetwork)
        : Device(dataDir), _bNeedsNetwork(needsNetwork) {}

    LocalTime Now() const override;
    bool IsNetworkReachable() const override;
    std::optional<float> BatteryLevel() const override;
    bool IsCharging() const override;
    void OpenAddress(const std::string& address) override;
    void SetClipboard(const std::string& text) override;
    std::filesystem::path PicturesFolder() const override;
    void Share(const std::filesystem::path& picture) override;

private:
    bool _bNeedsNetwork;
};
