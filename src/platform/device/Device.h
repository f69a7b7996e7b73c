#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Services.h"
#include "platform/time/LocalTime.h"

/// The machine that the game runs on.
class Device : public Service<Device> {
public:
    /// Reads this device's id from the data folder, or makes one up and keeps it there.
    explicit Device(const std::filesystem::path& dataDir);
    virtual ~Device() = default;

    const std::string Id;
    static constexpr const char* APP_VERSION = BRINDLEMOOR_VERSION;

    /// The driver turns these off to make a service fail.
    struct {
        bool Network = true;
        bool Cloud = true;
        bool Ads = true;
        bool Time = true;
    } Working;

    virtual LocalTime Now() const = 0;
    virtual bool IsNetworkReachable() const { return Working.Network; }
    /// From 0 to 1; empty without a battery.
    virtual std::optional<float> BatteryLevel() const { return std::nullopt; }
    /// Also when it is full and plugged in.
    virtual bool IsCharging() const { return false; }
    std::string Model() const;
    std::string OperatingSystem() const;
    /// Such as "ko".
    static std::string Language();

    /// A web or mail address. An empty one opens nothing.
    virtual void OpenAddress(const std::string& address) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Where a picture to be shared is written.
    virtual std::filesystem::path PicturesFolder() const = 0;
    /// The picture alone: no words go with it.
    virtual void Share(const std::filesystem::path& picture) = 0;
};
