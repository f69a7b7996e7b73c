/*
 * Gets the time from a server with one UDP exchange per request. Request starts a detached thread
 * that works on copies of the host and port, and queues the future with its callback. Deliver,
 * hooked to the beginning of a frame, hands over the results in the order of asking. The thread
 * never touches the object or the callback.
 */
#include "platform/time/SntpTime.h"

#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace {

constexpr size_t PACKET_SIZE = 48;
constexpr size_t TRANSMIT_STAMP_AT = 40;
constexpr std::uint8_t VERSION_3_CLIENT = 0x1B;
constexpr int MODE_SERVER = 4;
constexpr int LEAP_UNSYNCHRONISED = 3;
constexpr int LAST_STRATUM = 15;
constexpr int TIMEOUT_MS = 3000;
constexpr std::int64_t SECONDS_FROM_1900_TO_1970 = 2'208'988'800;
constexpr std::int64_t SECONDS_PER_ERA = 1LL << 32;

// Needs at least four bytes. The 64-bit result leaves room for the era and epoch sums: 00 00 01 02
// gives 258.
std::int64_t BigEndian32(std::span<const std::uint8_t> bytes) {
    std::int64_t value = 0;
    for (const std::uint8_t byte : bytes.first(4)) value = value << 8 | byte;
    return value;
}

SntpTime::Moment AskAddress(const addrinfo& server) {
    const int udp = socket(server.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (udp < 0) return std::nullopt;
    std::array<std::uint8_t, PACKET_SIZE> packet{VERSION_3_CLIENT};
    pollfd readable{.fd = udp, .events = POLLIN};
    // A connected socket hears no one but the server that it asked.
    const bool answered = connect(udp, server.ai_addr, server.ai_addrlen) == 0 &&
                          send(udp, packet.data(), packet.size(), 0) > 0 && poll(&readable, 1, TIMEOUT_MS) > 0;
    // The answer overwrites the request in the same buffer, so only the received length may be
    // read. A failed or timed-out exchange and a recv error both end as an empty span, which
    // ReadAnswer refuses.
    const ssize_t size = answered ? recv(udp, packet.data(), packet.size(), MSG_DONTWAIT) : 0;
    close(udp);
    return SntpTime::ReadAnswer(std::span(packet).first(std::max<ssize_t>(size, 0)));
}

SntpTime::Moment AskHost(const std::string& host, const std::string& port) {
    const addrinfo wanted{.ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &wanted, &found) != 0) return std::nullopt;
    const SntpTime::Moment time = AskAddress(*found);
    freeaddrinfo(found);
    return time;
}

}  // namespace

SntpTime::SntpTime(std::string_view server) {
    const size_t colon = server.rfind(':');
    // A lone colon marks a port, and so does one right after a bracket. "[::1]:123" gives the host
    // ::1 and the port 123, while a bare "::1" stays whole and keeps the default port.
    const bool hasPort = colon != std::string_view::npos && (colon == server.find(':') || server[colon - 1] == ']');
    _host = hasPort ? server.substr(0, colon) : server;
    if (hasPort) _port = server.substr(colon + 1);
    std::erase_if(_host, [](char c) { return c == '[' || c == ']'; });
    Scheduler::Instance().OnFrameBegin.Add(this, &SntpTime::Deliver);
}

void SntpTime::Request(Answer answer) {
    std::packaged_task<Moment()> exchange([host = _host, port = _port] { return AskHost(host, port); });
    _exchanges.push_back({exchange.get_future(), std::move(answer)});
    // Dropping a packaged_task's future does not wait for its thread, as one from std::async
    // would.
    std::thread(std::move(exchange)).detach();
}

void SntpTime::Deliver() {
    if (_exchanges.empty() || _exchanges.front().Time.wait_for(std::chrono::seconds{0}) != std::future_status::ready) {
        return;
    }
    // Leaves the queue before the callback runs, so the callback may call Request again.
    Exchange exchange = std::move(_exchanges.front());
    _exchanges.pop_front();
    const Moment time = exchange.Time.get();
    if (!time) Log::Warning("No sound answer from the time server {}", _host);
    exchange.Callback(time ? std::optional(ToLocalTime(*time)) : std::nullopt);
}

SntpTime::Moment SntpTime::ReadAnswer(std::span<const std::uint8_t> packet) {
    if (packet.size() < PACKET_SIZE) return std::nullopt;
    // The first byte packs leap, version and mode as 2, 3 and 3 bits: 0x24 is leap 0, version 4,
    // mode 4.
    const int leap = packet[0] >> 6;
    const int mode = packet[0] & 7;
    const int stratum = packet[1];
    if (mode != MODE_SERVER || leap == LEAP_UNSYNCHRONISED || stratum == 0 || stratum > LAST_STRATUM)
        return std::nullopt;

    std::int64_t seconds = BigEndian32(packet.subspan(TRANSMIT_STAMP_AT));
    const std::int64_t fraction = BigEndian32(packet.subspan(TRANSMIT_STAMP_AT + 4));
    if (seconds == 0 && fraction == 0) return std::nullopt;
    // The count of seconds starts again in 2036: its lower half means after that.
    if (seconds < SECONDS_PER_ERA / 2) seconds += SECONDS_PER_ERA;
    // The fraction counts 1/2^32 of a second: 0x80000000 * 1000 >> 32 is 500 ms.
    return std::chrono::sys_seconds{std::chrono::seconds{seconds - SECONDS_FROM_1900_TO_1970}} +
           std::chrono::milliseconds{fraction * 1000 >> 32};
}
