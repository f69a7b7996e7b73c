#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Services.h"
#include "platform/cloud/CloudRequest.h"

/// A realtime JSON tree and its accounts. Results arrive on a later frame, in the order asked.
class Cloud : public Tracked, public Service<Cloud> {
public:
    /// It may be empty, and must outlive the wait: from a component, capture a Handle.
    using Done = std::function<void(const CloudResult&)>;

    /// Adds the form that the settings ask for.
    static Cloud& AddTo(Services& services);
    /// Whether a user id or a key can stand in a path as exactly one step.
    static bool IsSegment(std::string_view text);

    void Get(const std::string& path, Done done);
    void Set(const std::string& path, const std::string& json, Done done = {});
    void SetText(const std::string& path, const std::string& text, Done done = {});
    /// Sets all or none of an object's members, whose keys are paths below `path`. A null removes.
    void Update(const std::string& path, const std::string& json, Done done = {});
    void Remove(const std::string& path, Done done = {});

    /// Reports the value now and after every change, whoever made it.
    void Listen(const std::string& path, Done changed);
    /// Ends every listener.
    void StopListening();

    void LogEvent(const std::string& name);

    /// Empty until a sign-in has succeeded.
    const std::string& UserID() const { return _userID; }
    /// The same account at every start, until it is linked or deleted.
    void SignInAnonymously(Done done);
    void SignInWithCredential(const std::string& idToken, Done done);
    void SignInWithEmail(const std::string& address, const std::string& password, Done done);
    void SignUpWithEmail(const std::string& address, const std::string& password, Done done);
    /// For the operator program. The embedded cloud asks for no credential: whoever can write its file runs it.
    void SignInAsOperator(const std::string& address, const std::string& password, Done done);
    /// Refused when the credential has an account already.
    void Link(const std::string& idToken, Done done);
    /// The anonymous account that this device keeps, if it still has one; refused, with `AccountGone`, if not. Never
    /// makes one.
    void SignInToKeptAnonymous(Done done);
    /// Done too when the account was gone already.
    void DeleteUser(Done done);

    /// From now on a write that names this account is refused, unless it only removes, or until it is taken back.
    void Abandon(const std::string& userID, bool abandoned = true);
    bool IsAbandoned(const std::string& userID) const { return _abandoned.contains(userID); }

protected:
    Cloud();

private:
    struct Pending {
        eCloudCall Call{};
        Done Callback;
        std::optional<CloudResult> Result;
    };

    virtual void Send(CloudRequest request) = 0;
    /// The answers that have arrived since the last frame.
    virtual std::vector<CloudAnswer> Collect() = 0;

    void Ask(CloudRequest request, Done done);
    bool WritesForAbandoned(const CloudRequest& request) const;
    void Deliver();
    void DeliverResults(int lastId);
    void DeliverChanges();

    std::map<int, Pending> _calls;
    std::map<int, Pending> _listeners;
    int _lastId = 0;
    std::string _userID;
    std::set<std::string, std::less<>> _abandoned;
};
