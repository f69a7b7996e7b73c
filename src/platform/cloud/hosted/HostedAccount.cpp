#include "platform/cloud/hosted/HostedAccount.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/JsonTree.h"
#include "platform/cloud/hosted/HttpClient.h"
#include "platform/device/PercentEncode.h"

using JsonTree::Dump;
using JsonTree::Json;

namespace {

std::string Join(std::string_view address, const std::string& rest) {
    if (address.ends_with('/')) address.remove_suffix(1);
    return std::string(address) + rest;
}

void Require(const std::string& url, const std::string& setting) {
    if (HttpClient::IsSafe(url)) return;
    throw std::runtime_error(setting + ": a hosted cloud needs an https address (plain http on loopback only)");
}

/// The identity service names its fault in capitals, perhaps with a detail after it ("INVALID_IDP_RESPONSE : ...
/// id_token ..." is about the player's credential, not our token). Empty for the database, which says it in words.
std::string FaultOf(const Json& body) {
    const Json& error = body.is_object() && body.contains("error") ? body["error"] : Json();
    if (!error.is_object()) return {};
    const Json& message = error.contains("message") ? error["message"] : Json();
    const std::string text = message.is_string() ? message.get<std::string>() : "";
    return text.substr(0, text.find_first_of(" :"));
}

/// Whether a refusal is of the token itself, which a renewed one may mend, rather than of what was asked.
bool BlamesTheToken(long code, const Json& body) {
    const Json& error = body.is_object() && body.contains("error") ? body["error"] : Json();
    if (error.is_object()) {
        const std::string fault = FaultOf(body);
        return fault == "INVALID_ID_TOKEN" || fault == "TOKEN_EXPIRED";
    }
    std::string text = error.is_string() ? error.get<std::string>() : "";
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return code == 401 && text.find("token") != std::string::npos;
}

/// The words that the server gave for a refusal, such as "Permission denied", or nothing. They go to the log, so they
/// are cut short and kept to one line, and lose whatever the game sent that proves who it is: a server may quote it.
std::string ErrorText(const Json& body, std::span<const std::string_view> sent) {
    constexpr size_t LONGEST = 200;
    constexpr std::string_view HIDDEN = "[credential]";
    const Json& error = body.is_object() && body.contains("error") ? body["error"] : Json();
    const Json& message = error.is_object() && error.contains("message") ? error["message"] : error;
    std::string text = message.is_string() ? message.get<std::string>() : "";
    // Before it is cut, or the start of a credential would be left.
    for (const std::string_view secret : sent) {
        if (secret.empty()) continue;
        text = Replace(std::move(text), secret, HIDDEN);
        text = Replace(std::move(text), PercentEncode(std::string(secret)), HIDDEN);
    }
    if (text.size() > LONGEST) {
        // On a whole character: half of one would make the rest of the line unreadable.
        size_t end = LONGEST;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text.resize(end);
    }
    std::ranges::replace_if(text, [](unsigned char c) { return std::iscntrl(c); }, ' ');
    return text;
}

}  // namespace

CloudResult ToCloudResult(const HttpResponse& response, std::span<const std::string_view> sent) {
    const Json body = JsonTree::Parse(response.Body);
    if (response.Code == 200) {
        return body.is_discarded() ? CloudResult::Unreachable("the answer is not JSON")
                                   : CloudResult{.Json = Dump(body)};
    }
    const bool refused =
        response.Code == 401 || ((response.Code == 400 || response.Code == 403) && body.contains("error"));
    const std::string said = ErrorText(body, sent);
    const std::string problem = said.empty() ? response.Problem : response.Problem + ": " + said;
    if (!refused) {
        CloudResult result = CloudResult::Unreachable(problem);
        result.Unsent = response.Unsent;
        return result;
    }
    CloudResult result = CloudResult::Refused(problem, BlamesTheToken(response.Code, body));
    result.AccountGone = FaultOf(body) == "USER_NOT_FOUND";
    return result;
}

HostedAccount::HostedAccount(SettingValues settings)
    : _settings(std::move(settings)), _anonymousToken(_settings.DataDir / "refresh-token") {
    Require(_settings.DatabaseUrl, "--database-url");
    Require(_settings.IdentityUrl, "--identity-url");
    Require(_settings.TokenUrl, "--token-url");
}

CloudResult HostedAccount::Execute(HttpClient& http, const CloudRequest& request) {
    const CloudResult result = ExecuteAccountCall(http, request);
    const bool anonymous =
        request.Call == eCloudCall::SignInAnonymously || request.Call == eCloudCall::SignInToKeptAnonymous;
    if (result.IsOk() && request.Call != eCloudCall::Link) _bKeptIsCurrent = anonymous;
    return result;
}

CloudResult HostedAccount::ExecuteAccountCall(HttpClient& http, const CloudRequest& request) {
    switch (request.Call) {
        case eCloudCall::SignInAnonymously: return SignInAnonymously(http);
        case eCloudCall::SignInWithCredential: return SignInWithIdp(http, request.Body, {});
        case eCloudCall::SignInWithEmail:
        case eCloudCall::SignInAsOperator: return SignInWithPassword(http, "signInWithPassword", request);
        case eCloudCall::SignUpWithEmail: return SignInWithPassword(http, "signUp", request);
        case eCloudCall::Link: return Link(http, request.Body);
        case eCloudCall::SignInToKeptAnonymous: return SignInToKeptAnonymous(http);
        default: return DeleteUser(http);
    }
}

CloudResult HostedAccount::WithToken(HttpClient& http, const Call& call) {
    const Tokens tokens = Current();
    if (tokens.Id.empty()) return CloudResult::Refused("not signed in");
    CloudResult first = call(tokens.Id);
    if (!first.TokenRefused) return first;
    CloudResult renewal = Adopt(Renew(http, tokens.Refresh), tokens.Refresh);
    if (renewal.IsOk()) return call(Current().Id);
    // Still a refusal of the token, which a later renewal may mend, unless the account is gone.
    renewal.TokenRefused = renewal.Status == eCloudStatus::Refused && !renewal.AccountGone;
    return renewal;
}

CloudResult HostedAccount::Answer(const HttpResponse& response, std::string_view sent) const {
    const std::array<std::string_view, 2> secrets{sent, _settings.ApiKey};
    return ToCloudResult(response, secrets);
}

std::string HostedAccount::UrlOf(const std::string& path, const std::string& idToken) const {
    const std::string steps = Replace(PercentEncode(path), "%2F", "/");
    return Join(_settings.DatabaseUrl, '/' + steps + ".json?auth=" + PercentEncode(idToken));
}

CloudResult HostedAccount::SignInAnonymously(HttpClient& http) {
    const std::string known = _anonymousToken.Read();
    CloudResult result = known.empty() ? CloudResult::Refused("no account yet") : Adopt(Renew(http, known));
    if (result.Status == eCloudStatus::Refused)
        result = Adopt(Post(http, "signUp", R"({"returnSecureToken":true})", {}));
    if (result.IsOk()) _anonymousToken.Write(Current().Refresh);
    return result;
}

CloudResult HostedAccount::SignInToKeptAnonymous(HttpClient& http) {
    const std::string known = _anonymousToken.Read();
    CloudResult result =
        known.empty() ? CloudResult::Refused("no anonymous account is kept") : Adopt(Renew(http, known));
    // Refused for good: there is nothing left to sign in to.
    if (result.Status == eCloudStatus::Refused) {
        _anonymousToken.Remove();
        result.AccountGone = true;
    }
    return result;
}

CloudResult HostedAccount::SignInWithIdp(HttpClient& http, const std::string& credential,
                                         const std::string& linkToIdToken) {
    Json body{
        {"postBody", "id_token=" + PercentEncode(credential) + "&providerId=" + PercentEncode(_settings.IdProvider)},
        {"requestUri", "http://localhost"},
        {"returnSecureToken", true}};
    if (!linkToIdToken.empty()) body["idToken"] = linkToIdToken;
    return Adopt(Post(http, "signInWithIdp", Dump(body), {credential, linkToIdToken}));
}

CloudResult HostedAccount::SignInWithPassword(HttpClient& http, const char* action, const CloudRequest& request) {
    const Json body{{"email", request.Target}, {"password", request.Body}, {"returnSecureToken", true}};
    return Adopt(Post(http, action, Dump(body), {request.Body}));
}

CloudResult HostedAccount::Link(HttpClient& http, const std::string& credential) {
    CloudResult result = WithToken(http, [&](const auto& idToken) { return SignInWithIdp(http, credential, idToken); });
    if (result.IsOk()) _anonymousToken.Remove();
    return result;
}

CloudResult HostedAccount::DeleteUser(HttpClient& http) {
    const CloudResult result = WithToken(
        http, [&](const auto& idToken) { return Post(http, "delete", Dump({{"idToken", idToken}}), {idToken}); });
    // An answer lost on the way leaves the next try to find the account gone, which is what was asked.
    if (!result.IsOk() && !result.AccountGone) return result;
    if (std::exchange(_bKeptIsCurrent, false)) _anonymousToken.Remove();
    const std::scoped_lock lock(_mutex);
    _tokens = {};
    return {};
}

CloudResult HostedAccount::Post(HttpClient& http, const char* action, const std::string& json,
                                std::initializer_list<std::string_view> sent) const {
    const std::string call = fmt::format("/v1/accounts:{}?key={}", action, PercentEncode(_settings.ApiKey));
    const HttpResponse response = http.Send({"POST", Join(_settings.IdentityUrl, call), json});
    std::vector<std::string_view> secrets(sent);
    secrets.push_back(_settings.ApiKey);
    return ToCloudResult(response, secrets);
}

CloudResult HostedAccount::Renew(HttpClient& http, const std::string& refreshToken) const {
    return Answer(http.Send({"POST", Join(_settings.TokenUrl, "/v1/token?key=" + PercentEncode(_settings.ApiKey)),
                             "grant_type=refresh_token&refresh_token=" + PercentEncode(refreshToken),
                             "Content-Type: application/x-www-form-urlencoded"}),
                  refreshToken);
}

CloudResult HostedAccount::Adopt(const CloudResult& answer, const std::string& renewed) {
    if (!answer.IsOk()) return answer;
    const Json body = JsonTree::Parse(answer.Json);
    if (body.contains("errorMessage")) return CloudResult::Refused("the sign-in was declined");

    // Signing in and renewing spell the same things differently.
    const auto either = [&](const char* one, const char* other) {
        return JsonTree::TextOf(body, body.contains(one) ? one : other);
    };
    const Tokens tokens{either("idToken", "id_token"), either("refreshToken", "refresh_token")};
    const std::string userID = either("localId", "user_id");
    if (tokens.Id.empty() || tokens.Refresh.empty() || !Cloud::IsSegment(userID)) {
        return CloudResult::Unreachable("the answer names no account");
    }
    const std::scoped_lock lock(_mutex);
    if (renewed.empty() || renewed == _tokens.Refresh) _tokens = tokens;
    return {.UserID = userID};
}

HostedAccount::Tokens HostedAccount::Current() const {
    const std::scoped_lock lock(_mutex);
    return _tokens;
}
