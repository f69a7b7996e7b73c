#include "platform/cloud/GamesSignIn.h"

#include "platform/cloud/PrivateFile.h"
#include "platform/settings/Settings.h"

void GamesSignIn::Authenticate(Action successEvent, Action failEvent) {
    After(0, [this, successEvent = std::move(successEvent), failEvent = std::move(failEvent)] {
        const Settings& settings = Settings::Instance();
        // A name is proof enough only to a cloud on this machine.
        const bool needsToken = settings.IsCloudHosted() && !settings.Player.empty();
        _idToken = needsToken ? PrivateFile(settings.IdTokenFile).Read() : settings.Player;
        Invoke(IsAuthenticated() ? successEvent : failEvent);
    });
}
