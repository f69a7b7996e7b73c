#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/cloud/CloudRequest.h"

class HostedAccount;
class HttpClient;

/// Listens to one node on a thread of its own, reconnecting for as long as it lives.
class HostedListener {
public:
    /// Called on that thread.
    using Report = std::function<void(CloudResult)>;

    /// Shared by a cloud's listeners, so that each trouble is told once.
    struct Told {
        std::atomic_flag NotStreaming;
        std::atomic_flag RenewalRefused;
    };

    HostedListener(HostedAccount& account, std::string path, Report report, Told& told);

private:
    void Run(const std::stop_token& stop);
    /// Ends with the connection.
    CloudResult Follow(HttpClient& http, const std::string& idToken);

    HostedAccount& _account;
    std::string _path;
    Report _report;
    std::string _seen;
    Told& _told;
    std::jthread _thread;
};
