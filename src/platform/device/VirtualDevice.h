#pragma once

#include <vector>

#include "engine/core/FrameClock.h"
#include "platform/device/Device.h"

/// A device for the driver and the tests: its clock moves with the frames, and it only notes what it is asked to open.
class VirtualDevice final : public Device {
public:
    VirtualDevice(const std::filesystem::path& dataDir, LocalTime now)
        : Device(dataDir), _folder(dataDir), _start(now) {}

    std::vector<std::string> Opened;
    std::string Clipboard;

    /// Lets time pass with no frames.
    void Skip(double seconds) { _start += std::chrono::milliseconds{std::llround(seconds * 1000)}; }

    LocalTime Now() const override {
        return _start + std::chrono::milliseconds{FrameClock::Instance().UnscaledNow() * 1000 / TICKS_PER_SECOND};
    }
    void OpenAddress(const std::string& address) override { Opened.push_back(address); }
    void SetClipboard(const std::string& text) override { Clipboard = text; }
    std::filesystem::path PicturesFolder() const override { return _folder; }
    void Share(const std::filesystem::path& picture) override { Opened.push_back(picture); }

private:
    std::filesystem::path _folder;
    LocalTime _start;
};
