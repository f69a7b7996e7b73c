#pragma once

#include <condition_variable>
#include <deque>
#include <list>

#include "platform/cloud/Cloud.h"
#include "platform/cloud/hosted/HostedAccount.h"
#include "platform/cloud/hosted/HostedListener.h"

/// The cloud as a hosted realtime database. One thread sends the requests, in order, so no frame waits for one.
class HostedCloud final : public Cloud {
public:
    explicit HostedCloud(const SettingValues& settings);
    HostedCloud(const HostedCloud&) = delete;
    HostedCloud& operator=(const HostedCloud&) = delete;
    /// Gives the save made on quitting a moment to arrive.
    ~HostedCloud() override;

private:
    void Send(CloudRequest request) override;
    std::vector<CloudAnswer> Collect() override;

    void Work(const std::stop_token& stop);
    void Execute(HttpClient& http, const CloudRequest& request);
    CloudResult AskDatabase(HttpClient& http, const CloudRequest& request);
    void Answer(int id, CloudResult result);

    HostedAccount _account;

    std::mutex _mutex;
    std::condition_variable_any _queueChanged;
    /// The front one stays until it is done.
    std::deque<CloudRequest> _requests;
    std::vector<CloudAnswer> _answers;

    HostedListener::Told _told;
    /// The worker's alone.
    std::list<HostedListener> _streams;
    std::jthread _worker;
};
