#pragma once

#include <string>
#include <utility>

enum class eCloudStatus {
    Ok,
    /// No answer, or none that made sense: worth trying again.
    Unreachable,
    /// The cloud said no.
    Refused,
};

/// How a call to the cloud ended.
struct CloudResult {
    eCloudStatus Status = eCloudStatus::Ok;
    /// What a read found; an absent node reads as null.
    std::string Json = "null";
    /// Whom a sign-in signed in.
    std::string UserID;
    std::string Error;
    /// The cloud refused the token as expired or invalid, which a new one may mend.
    bool TokenRefused = false;
    /// The account that the call was made for does not exist (any more).
    bool AccountGone = false;
    /// Unreachable before anything was sent, so nothing was done.
    bool Unsent = false;

    static CloudResult Unreachable(std::string why) {
        return {.Status = eCloudStatus::Unreachable, .Error = std::move(why)};
    }
    static CloudResult Refused(std::string why, bool tokenRefused = false) {
        return {.Status = eCloudStatus::Refused, .Error = std::move(why), .TokenRefused = tokenRefused};
    }

    bool IsOk() const { return Status == eCloudStatus::Ok; }
    bool HasValue() const { return IsOk() && Json != "null"; }
    /// The value without its quotes; empty when there is none.
    std::string Text() const;
};

enum class eCloudCall {
    Get,
    Set,
    Update,
    Listen,
    StopListening,
    LogEvent,
    SignInAnonymously,
    SignInWithCredential,
    SignInWithEmail,
    SignUpWithEmail,
    SignInAsOperator,
    Link,
    SignInToKeptAnonymous,
    DeleteUser,
};

/// One call, on its way to either form of the cloud.
struct CloudRequest {
    eCloudCall Call{};
    /// A path, an e-mail address or an event's name.
    std::string Target;
    /// JSON, a password or an identity token. Never logged.
    std::string Body;
    int Id = 0;
};

/// The result of the request with this id. A listener gets many.
struct CloudAnswer {
    int Id = 0;
    CloudResult Result;
};
