#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Services.h"

/// The platform's own sign-in. On a desktop it vouches for the player named in the settings.
class GamesSignIn final : public Behaviour, public Service<GamesSignIn> {
public:
    /// Runs one of the two on a later frame.
    void Authenticate(Action successEvent, Action failEvent);
    void SignOut() { _idToken.clear(); }

    bool IsAuthenticated() const { return !_idToken.empty(); }
    /// What the cloud takes as proof of who the player is.
    const std::string& IdToken() const { return _idToken; }

private:
    std::string _idToken;
};
