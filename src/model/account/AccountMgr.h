#pragma once

#include "engine/core/Action.h"
#include "engine/core/Enum.h"
#include "engine/core/Services.h"
#include "platform/cloud/Cloud.h"

NAMED_ENUM(eAuthType, None = -1, Anonymous, Email, Google, GameCenter);

/// Signs the player in to the cloud, with the platform's account or anonymously, and links the one to the other.
class AccountMgr final : public Service<AccountMgr> {
public:
    eAuthType AuthType = eAuthType::None;

    static const std::string& UserID() { return Cloud::Instance().UserID(); }
    /// An anonymous player has no document in the cloud.
    bool HasCloudSaves() const { return AuthType != eAuthType::None && AuthType != eAuthType::Anonymous; }
    /// Whether the last sign-in that failed was refused by the cloud, rather than left unanswered.
    bool WasSignInRefused() const { return _bSignInRefused; }

    /// The way that the last run did.
    void SignIn(const Action& successEvent, const Action& failEvent);
    /// With the platform's account, or anonymously when that refuses.
    void Login(const Action& successEvent, const Action& failEvent);
    void AnonymousLogin(Action successEvent, Action failEvent);
    /// With the address in the settings, making its account if there is none.
    void EmailLogin(const Action& successEvent, const Action& failEvent);
    /// After the games sign-in. When the platform's account exists already, the game moves to it.
    void LinkAccount(const Action& successEvent, const Action& failEvent);

private:
    void FirebaseLogin(Action successEvent, Action failEvent);
    void CompareToNewCredential(const Action& successEvent, Action failEvent);
    Cloud::Done WhenSignedInAs(eAuthType type, Action successEvent, Action failEvent);
    void Remember(eAuthType type);

    bool _bSignInRefused = false;
};
