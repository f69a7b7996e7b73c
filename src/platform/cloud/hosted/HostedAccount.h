#pragma once

#include <functional>
#include <mutex>

#include "platform/cloud/CloudRequest.h"
#include "platform/cloud/PrivateFile.h"
#include "platform/settings/Settings.h"

class HttpClient;
struct HttpResponse;

/// An answer is good only if it is JSON, and a refusal only if the server plainly meant one.
CloudResult ToCloudResult(const HttpResponse& response);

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

private:
    struct Tokens {
        std::string Id;
        std::string Refresh;
    };

    CloudResult SignInAnonymously(HttpClient& http);
    CloudResult SignInWithIdp(HttpClient& http, const std::string& credential, const std::string& linkToIdToken);
    CloudResult SignInWithPassword(HttpClient& http, const char* action, const CloudRequest& request);
    CloudResult Link(HttpClient& http, const std::string& credential);
    CloudResult DeleteUser(HttpClient& http);

    CloudResult Post(HttpClient& http, const char* action, const std::string& json) const;
    CloudResult Renew(HttpClient& http, const std::string& refreshToken) const;
    /// Becomes the account that an answer names. A renewal names who it was for, and is void if that has changed.
    CloudResult Adopt(const CloudResult& answer, const std::string& renewed = {});
    Tokens Current() const;

    const SettingValues _settings;
    /// An anonymous account has nothing else to be found by.
    const PrivateFile _anonymousToken;
    mutable std::mutex _mutex;
    Tokens _tokens;
};
