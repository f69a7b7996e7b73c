#pragma once

#include <deque>
#include <future>
#include <span>
#include <string>

#include "engine/core/Handle.h"
#include "platform/time/NetworkTime.h"

/// Asks a time server. Each request has a thread that nobody waits for, so none can delay quitting.
class SntpTime final : public NetworkTime, public Tracked {
public:
    using Moment = std::optional<std::chrono::system_clock::time_point>;

    /// HOST, HOST:PORT or [ADDRESS]:PORT.
    explicit SntpTime(std::string_view server);

    void Request(Answer answer) override;

    /// The transmit time of a server's answer; empty unless it is one, and to be trusted.
    static Moment ReadAnswer(std::span<const std::uint8_t> packet);

private:
    struct Exchange {
        std::future<Moment> Time;
        Answer Callback;
    };

    void Deliver();

    std::string _host;
    std::string _port = "123";
    std::deque<Exchange> _exchanges;
};
