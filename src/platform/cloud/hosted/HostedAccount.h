#pragma once

#include <functional>
#include <mutex>
#include <span>

#include "platform/cloud/CloudRequest.h"
#include "platform/cloud/PrivateFile.h"
#include "platform/settings/Settings.h"

class HttpClient;
struct HttpResponse;

/// An answer is good only if it is JSON, and a refusal only if the server plainly meant one. What was `sent` to prove
/// who is asking is taken out of the server's words.
CloudResult ToCloudResult(const HttpResponse& response, std::span<const std::string_view> sent = {});

/// Who is signed in to a hosted cloud, and the tokens that prove it. Any thread may use it.
class HostedAccount {
public:
    using Call = std::function<CloudResult(const std::string& idToken)>;

    /// Throws when an address is missing or unsafe.
    explicit HostedAccount(SettingValues settings);

    CloudResult Execute(HttpClient& http, const CloudRequest& request);
    /// When the cloud refuses the token, the call is tried once more with a new one.
    CloudResult WithToken(HttpClient& http, const Call& call);
    std::string UrlOf(const std::string& path, const std::string& idToken) const;
    /// The result of a call to the database made with this token.
    CloudResult Answer(const HttpResponse& response, std::string_view sent) const;

private:
    struct Tokens {
        std::string Id;
        std::string Refresh;
    };

    CloudResult ExecuteAccountCall(HttpClient& http, const CloudRequest& request);
    CloudResult SignInAnonymously(HttpClient& http);
    CloudResult SignInWithIdp(HttpClient& http, const std::string& credential, const std::string& linkToIdToken);
    CloudResult SignInWithPassword(HttpClient& http, const char* action, const CloudRequest& request);
    CloudResult Link(HttpClient& http, const std::string& credential);
    CloudResult SignInToKeptAnonymous(HttpClient& http);
    CloudResult DeleteUser(HttpClient& http);

    CloudResult Post(HttpClient& http, const char* action, const std::string& json,
                     std::initializer_list<std::string_view> sent) const;
    CloudResult Renew(HttpClient& http, const std::string& refreshToken) const;
    /// Becomes the account that an answer names. A renewal names who it was for, and is void if that has changed.
    CloudResult Adopt(const CloudResult& answer, const std::string& renewed = {});
    Tokens Current() const;

    const SettingValues _settings;
    /// An anonymous account has nothing else to be found by.
    const PrivateFile _anonymousToken;
    /// Whether the kept anonymous account is the one signed in. Only the thread that signs in uses it.
    bool _bKeptIsCurrent = false;
    mutable std::mutex _mutex;
    Tokens _tokens;
};
