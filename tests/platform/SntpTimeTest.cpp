/*
 * Tests an SNTP client against hand-made packets, plain loopback sockets and a real chronyd.
 * MakeAnswer builds the packets, which go either straight to ReadAnswer or over UDP to a client
 * started by Ask. AskChrony starts a server, waits until it replies to a probe, and only then
 * hands its port to Ask.
 */
#include "platform/time/SntpTime.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>

#include <fstream>

#include "platform/store/TemporaryFolder.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"

namespace {

using namespace std::chrono;
using Packet = std::vector<std::uint8_t>;

// Seconds from 1900, where NTP counts from: 45,290 days of 86,400 seconds.
constexpr std::uint32_t NEW_YEAR_2024 = 3'913'056'000;

// Builds 48 bytes: flags, stratum, zeros up to byte 40, then the transmit stamp as whole seconds
// and a 32-bit fraction, high byte first. The default flags 0x1C mean no leap warning, version 3,
// server mode.
Packet MakeAnswer(std::uint32_t whole, std::uint32_t fraction = 0, std::uint8_t flags = 0x1C,
                  std::uint8_t stratum = 2) {
    Packet packet{flags, stratum};
    packet.resize(40);
    for (const std::uint32_t word : {whole, fraction}) {
        for (int shift = 24; shift >= 0; shift -= 8) packet.push_back(word >> shift);
    }
    return packet;
}

/// A UDP socket on a free loopback port.
struct Socket {
    Socket() {
        socklen_t size = sizeof Address;
        EXPECT_EQ(bind(File, Raw(), size), 0);
        getsockname(File, Raw(), &size);
    }
    ~Socket() { close(File); }

    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&Address); }
    int Port() const { return ntohs(Address.sin_port); }

    int File = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

class SntpTimeTest : public testing::Test {
protected:
    // The outer optional tells whether the callback ran, the inner one whether it brought a time.
    // The meanwhile function runs after the request is made and before the wait, so a test can
    // play the server there.
    std::optional<LocalTime> Ask(int port, const std::function<void()>& meanwhile = [] {}) {
        SntpTime client(fmt::format("127.0.0.1:{}", port));
        std::optional<std::optional<LocalTime>> answer;
        client.Request([&](std::optional<LocalTime> time) { answer.emplace(time); });
        meanwhile();
        Eventually([&] { return answer.has_value(); });
        return answer.value();
    }

    std::optional<LocalTime> AskChrony(const std::string& moreSettings) {
        // The temporary socket closes at the end of this line, which frees the port for chronyd to
        // bind.
        const int port = Socket().Port();
        const TemporaryFolder folder;
        const auto settings = folder.Path() / "chrony.conf";
        std::ofstream(settings) << fmt::format(
            "port {}\nbindaddress 127.0.0.1\nallow 127.0.0.1\ncmdport 0\nbindcmdaddress /\npidfile {}/pid\n{}\n", port,
            folder.Path().string(), moreSettings);
        // The -x option keeps chronyd from adjusting the machine's clock. The process object must
        // outlive the Ask call below.
        const ChildProcess chrony({"/usr/sbin/chronyd", "-4", "-x", "-U", "-d", "-L", "2", "-f", settings});

        Socket probe;
        // From here Address holds chronyd's port as the destination, while the socket stays bound
        // to its own.
        probe.Address.sin_port = htons(port);
        const Packet request = MakeAnswer(0, 0, 0x1B, 0);
        EXPECT_TRUE(Eventually([&] {
            // Sent again on each attempt, because a datagram that arrives before chronyd listens
            // is lost.
            sendto(probe.File, request.data(), request.size(), 0, probe.Raw(), sizeof probe.Address);
            pollfd readable{.fd = probe.File, .events = POLLIN};
            return poll(&readable, 1, 20) > 0;
        })) << "chronyd does not answer";
        return Ask(port);
    }

    Services _services;
};

TEST_F(SntpTimeTest, ReadsTheStampOnEitherSideOf2036) {
    EXPECT_EQ(SntpTime::ReadAnswer(MakeAnswer(NEW_YEAR_2024, 1u << 31)), sys_days{2024y / 1 / 1} + 500ms);
    // The 32-bit seconds wrap at 06:28:16 on that day, so a stamp of 1 is one second later and not
    // in 1900.
    EXPECT_EQ(SntpTime::ReadAnswer(MakeAnswer(1)), sys_days{2036y / 2 / 7} + 6h + 28min + 17s);
}

TEST_F(SntpTimeTest, TrustsOnlyAWholeAnswerOfASynchronisedServer) {
    Packet cut = MakeAnswer(NEW_YEAR_2024);
    cut.pop_back();
    // Each packet differs from an acceptable one in a single respect. For example, 0xDC sets both
    // leap bits, which marks an unsynchronised clock.
    const std::pair<const char*, Packet> cases[] = {
        {"short", cut},
        {"client mode", MakeAnswer(NEW_YEAR_2024, 0, 0x1B)},
        {"unsynchronised", MakeAnswer(NEW_YEAR_2024, 0, 0xDC)},
        {"told to go away", MakeAnswer(NEW_YEAR_2024, 0, 0x1C, 0)},
        {"no stamp", MakeAnswer(0)},
    };
    for (const auto& [name, packet] : cases) EXPECT_FALSE(SntpTime::ReadAnswer(packet)) << name;
}

TEST_F(SntpTimeTest, IgnoresAStrangerWhoAnswersFirst) {
    Socket server;
    Socket stranger;
    const auto time = Ask(server.Port(), [&] {
        socklen_t size = sizeof stranger.Address;
        Packet request(48);
        // Stores the client's address in stranger.Address, which then serves as the destination
        // for both replies. The stranger's socket keeps its own port, so the client can tell the
        // senders apart.
        recvfrom(server.File, request.data(), request.size(), 0, stranger.Raw(), &size);
        sendto(stranger.File, MakeAnswer(1).data(), 48, 0, stranger.Raw(), size);
        sendto(server.File, MakeAnswer(NEW_YEAR_2024).data(), 48, 0, stranger.Raw(), size);
    });
    EXPECT_EQ(time, ToLocalTime(sys_days{2024y / 1 / 1}));
}

TEST_F(SntpTimeTest, TakesARealServersTimeOnlyWhenItIsSynchronised) {
    const LocalTime before = ToLocalTime(system_clock::now());
    // This directive lets chronyd serve its own clock as synchronised. Without it, as in the last
    // check, it has no source and its answer must be refused.
    const auto time = AskChrony("local stratum 8");
    ASSERT_TRUE(time);
    EXPECT_GE(*time, before - 1s);
    EXPECT_LE(*time, ToLocalTime(system_clock::now()) + 1s);

    EXPECT_FALSE(AskChrony(""));
}

}  // namespace
