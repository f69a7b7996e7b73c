#pragma once

#include "engine/core/Behaviour.h"
#include "platform/device/Device.h"
#include "platform/time/NetworkTime.h"

/// With no time server set, the device's own clock answers.
class DeviceNetworkTime final : public NetworkTime, private Behaviour {
public:
    void Request(Answer answer) override {
        After(0, [answer = std::move(answer)] {
            const Device& device = Device::Instance();
            answer(device.Working.Network && device.Working.Time ? std::optional(device.Now()) : std::nullopt);
        });
    }
};
