#include "platform/cloud/hosted/HostedListener.h"

#include <condition_variable>

#include "engine/core/Log.h"
#include "platform/cloud/JsonTree.h"
#include "platform/cloud/hosted/EventStream.h"
#include "platform/cloud/hosted/HostedAccount.h"
#include "platform/cloud/hosted/HttpClient.h"

namespace {

constexpr std::chrono::milliseconds FIRST_BACK_OFF{250};
constexpr std::chrono::milliseconds LONGEST_BACK_OFF{30'000};
constexpr const char* NOT_STREAMING = "not an event stream";
constexpr std::string_view STREAM_TYPE = "text/event-stream";

void Sleep(std::chrono::milliseconds duration, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
}

}  // namespace

HostedListener::HostedListener(HostedAccount& account, std::string path, Report report, Told& told)
    : _account(account),
      _path(std::move(path)),
      _report(std::move(report)),
      _told(told),
      _thread([this](const std::stop_token& stop) { Run(stop); }) {}

void HostedListener::Run(const std::stop_token& stop) {
    HttpClient http(stop);
    for (auto backOff = FIRST_BACK_OFF; !stop.stop_requested(); backOff = std::min(backOff * 2, LONGEST_BACK_OFF)) {
        const auto began = std::chrono::steady_clock::now();
        const CloudResult end = _account.WithToken(http, [&](const auto& idToken) { return Follow(http, idToken); });
        // A token that could not be renewed may be renewed later, as after an outage; any other refusal is the answer.
        if (end.Status == eCloudStatus::Refused && !end.TokenRefused) return _report(end);
        if (end.TokenRefused && !_told.RenewalRefused.test_and_set()) {
            Log::Warning(
                "The cloud would not renew the game's sign-in ({}). Mail, a forced version and the check for a second "
                "device cannot arrive until it does; the game keeps asking.",
                end.Error);
        }
        // A server or proxy that does not stream answers at once, and would be asked again for ever in silence.
        if (end.Error.starts_with(NOT_STREAMING) && !_told.NotStreaming.test_and_set()) {
            Log::Warning(
                "The cloud does not stream {} to the game ({}). Mail, a forced version and the check for a "
                "second device cannot arrive until it does; the game keeps asking.",
                _path, end.Error);
        }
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
    if (stream.State() == EventStream::eState::Cancelled) return CloudResult::Refused("Permission denied");
    if (response.Code == 200 && !response.ContentType.starts_with(STREAM_TYPE)) {
        const std::string type = response.ContentType.empty() ? "an answer of no type" : response.ContentType;
        return CloudResult::Unreachable(fmt::format("{} but {:.60}", NOT_STREAMING, type));
    }
    // As from a proxy that holds the stream back until it ends, which it never does.
    if (response.Problem == HttpClient::SILENCE && !stream.HasHeard()) {
        return CloudResult::Unreachable(fmt::format("{}: nothing came", NOT_STREAMING));
    }
    // A revoked token is refused when it reconnects, and that renews it.
    return _account.Answer(response, idToken);
}
