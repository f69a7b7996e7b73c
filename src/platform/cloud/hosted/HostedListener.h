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

    /// `toldNotStreaming` is shared by a cloud's listeners, so that an answer that does not stream is told once.
    HostedListener(HostedAccount& account, std::string path, Report report, std::atomic_flag& toldNotStreaming);

private:
    void Run(const std::stop_token& stop);
    /// Ends with the connection.
    CloudResult Follow(HttpClient& http, const std::string& idToken);

    HostedAccount& _account;
    std::string _path;
    Report _report;
    std::string _seen;
    std::atomic_flag& _toldNotStreaming;
    std::jthread _thread;
};
