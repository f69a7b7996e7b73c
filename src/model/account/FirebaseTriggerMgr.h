#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Services.h"

struct CloudResult;

/// Listens to the cloud while the town runs: for a forced update, for mail, and for a second device.
class FirebaseTriggerMgr final : public Tracked, public Service<FirebaseTriggerMgr> {
public:
    /// Raised once, with the running version and the one that is required.
    Event<std::string, std::string> OnUpdateRequired;
    /// Raised once, when the town has been saved for the last time.
    Event<> OnSecondDevice;

    /// Attaches the listeners afresh, as it does by itself whenever the account changes.
    void Init();

private:
    void Listen(const std::string& path, void (FirebaseTriggerMgr::*handler)(const CloudResult&));
    void CheckAppVersion(const CloudResult& version);
    void ReceiveOfficialMail(const CloudResult&);
    void ReceivePersonalMail(const CloudResult&);
    void CheckMultipleLogin(const CloudResult& deviceID);

    bool _bUpdateRequired = false;
    bool _bSecondDevice = false;
};
