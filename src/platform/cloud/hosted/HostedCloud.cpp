/*
 * Runs cloud requests on one worker thread and keeps their answers until the game collects them.
 * Send queues a request and wakes the worker; Work takes the front one, lets Execute pass it to
 * the database, a listener or the account, and removes it afterwards. The worker and the
 * listeners' threads share the answers with Collect under one mutex.
 */
#include "platform/cloud/hosted/HostedCloud.h"

#include "platform/cloud/hosted/HttpClient.h"

namespace {

constexpr std::chrono::seconds GRACE_ON_QUITTING{2};

bool IsWrite(const CloudRequest& request) {
    return request.Call == eCloudCall::Set || request.Call == eCloudCall::Update;
}

// Expects a Get, a Set or an Update. A Set whose body is "null" becomes a DELETE, any other Set a
// PUT.
HttpRequest ToHttp(const CloudRequest& request, std::string url) {
    if (request.Call == eCloudCall::Get) return {"GET", std::move(url)};
    if (request.Call == eCloudCall::Update) return {"PATCH", std::move(url), request.Body};
    return request.Body == "null" ? HttpRequest{"DELETE", std::move(url)}
                                  : HttpRequest{"PUT", std::move(url), request.Body};
}

}  // namespace

HostedCloud::HostedCloud(const SettingValues& settings)
    : _account(settings), _worker([this](const std::stop_token& stop) { Work(stop); }) {}

HostedCloud::~HostedCloud() {
    std::unique_lock lock(_mutex);
    // The front request stays queued while it runs, so a save under way counts too. Waiting reads
    // do not hold up quitting.
    _queueChanged.wait_for(lock, GRACE_ON_QUITTING, [this] { return std::ranges::none_of(_requests, IsWrite); });
}

void HostedCloud::Send(CloudRequest request) {
    const std::scoped_lock lock(_mutex);
    _requests.push_back(std::move(request));
    _queueChanged.notify_all();
}

std::vector<CloudAnswer> HostedCloud::Collect() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_answers, {});
}

void HostedCloud::Work(const std::stop_token& stop) {
    HttpClient http(stop);
    std::unique_lock lock(_mutex);
    // When stopped with requests still queued, the wait returns true, hence the second check.
    while (_queueChanged.wait(lock, stop, [this] { return !_requests.empty(); }) && !stop.stop_requested()) {
        const CloudRequest request = _requests.front();
        lock.unlock();
        Execute(http, request);
        lock.lock();
        _requests.pop_front();
        _queueChanged.notify_all();
    }
}

void HostedCloud::Execute(HttpClient& http, const CloudRequest& request) {
    const int id = request.Id;
    switch (request.Call) {
        case eCloudCall::Get:
        case eCloudCall::Set:
        case eCloudCall::Update: return Answer(id, AskDatabase(http, request));
        case eCloudCall::Listen:
            // One Listen gives many answers, all with the same id.
            _streams.emplace_back(
                _account, request.Target, [this, id](CloudResult value) { Answer(id, std::move(value)); }, _told);
            return;
        // This joins the listeners' threads, which may be waiting for the mutex in Answer, so
        // Execute must run without it.
        case eCloudCall::StopListening: return _streams.clear();
        // A hosted database has no place for events, so they never leave the device.
        case eCloudCall::LogEvent: return Answer(id, {});
        default: return Answer(id, _account.Execute(http, request));
    }
}

CloudResult HostedCloud::AskDatabase(HttpClient& http, const CloudRequest& request) {
    return _account.WithToken(http, [&](const std::string& idToken) {
        return _account.Answer(http.Send(ToHttp(request, _account.UrlOf(request.Target, idToken))), idToken);
    });
}

void HostedCloud::Answer(int id, CloudResult result) {
    const std::scoped_lock lock(_mutex);
    _answers.push_back({id, std::move(result)});
}
