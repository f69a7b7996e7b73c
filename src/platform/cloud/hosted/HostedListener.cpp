#include "platform/cloud/hosted/HostedListener.h"

#include <condition_variable>

#include "platform/cloud/JsonTree.h"
#include "platform/cloud/hosted/EventStream.h"
#include "platform/cloud/hosted/HostedAccount.h"
#include "platform/cloud/hosted/HttpClient.h"

namespace {

constexpr std::chrono::milliseconds FIRST_BACK_OFF{250};
constexpr std::chrono::milliseconds LONGEST_BACK_OFF{30'000};

void Sleep(std::chrono::milliseconds duration, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
}

}  // namespace

HostedListener::HostedListener(HostedAccount& account, std::string path, Report report)
    : _account(account),
      _path(std::move(path)),
      _report(std::move(report)),
      _thread([this](const std::stop_token& stop) { Run(stop); }) {}

void HostedListener::Run(const std::stop_token& stop) {
    HttpClient http(stop);
    for (auto backOff = FIRST_BACK_OFF; !stop.stop_requested(); backOff = std::min(backOff * 2, LONGEST_BACK_OFF)) {
        const auto began = std::chrono::steady_clock::now();
        const CloudResult end = _account.WithToken(http, [&](const auto& idToken) { return Follow(http, idToken); });
        if (end.Status == eCloudStatus::Refused) return _report(end);
        if (std::chrono::steady_clock::now() - began > LONGEST_BACK_OFF) backOff = FIRST_BACK_OFF;
        Sleep(backOff, stop);
    }
}

CloudResult HostedListener::Follow(HttpClient& http, const std::string& idToken) {
    EventStream stream;
    const auto onData = [&](std::string_view bytes) {
        stream.Feed(bytes);
        if (stream.TakeChange()) {
            const std::string value = JsonTree::Dump(stream.Value());
            if (std::exchange(_seen, value) != value) _report({.Json = value});
        }
        return stream.State() == EventStream::eState::Open;
    };
    const HttpResponse response =
        http.Send({.Url = _account.UrlOf(_path, idToken), .Header = "Accept: text/event-stream", .OnData = onData});
    // A revoked token is refused when it reconnects, and that renews it.
    return stream.State() == EventStream::eState::Cancelled ? CloudResult::Refused("Permission denied")
                                                            : ToCloudResult(response);
}
