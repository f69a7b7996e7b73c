#pragma once

#include <map>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Services.h"
#include "model/account/UserData.h"

/// Keeps the cloud's copy of the town. It writes no town there until it has read that copy and settled which one holds.
class CloudSync final : public Behaviour, public Service<CloudSync> {
public:
    /// The oldest version allowed; empty when none was read.
    std::string ForceVersion;
    /// The copy that was last read.
    std::optional<UserData> CloudData;

    /// The player must choose, and saving is paused until then. It is given what follows keeping the device's town.
    Event<Action> OnChoiceNeeded;
    /// The account has changed, or this device has come to own it.
    Event<> OnAccountChanged;

    /// Once the records exist.
    void Init();
    /// Before the records load: reads the cloud, and takes its town if this device has none or is told to.
    void CompareCloudData(const Action& onComplete);
    /// After they have loaded. `proceed` runs at once, or when the player has chosen the device's town.
    void Reconcile(const Action& proceed);
    /// Linking has led to another account, which may have a town of its own.
    void OnAccountSwitched(Action proceed);

    void KeepDeviceData();
    /// Puts the cloud's town on the device for the next start. Nothing more of this run is saved.
    bool UseCloudData();

    /// Whether this run has written its device id to the account.
    bool OwnsAccount() const { return _bOwnsAccount; }
    /// Whether the last cloud save that was sent came back refused, rather than unanswered.
    bool WasLastSaveRefused() const { return _bLastSaveRefused; }

private:
    enum class eState { Unread, Read, Settled };

    void LoadOnlyVersionData(Action onComplete);
    void LoadCloudData(Action onComplete);
    Routine RetryReading();
    bool IsChoiceNeeded() const;
    bool WriteFirebaseData();

    void FirebaseSave(Action successEvent, Action failEvent);
    void UpdateDeviceID();
    void OnDeviceIDWritten();
    void WriteHighUserInfo(const std::string& index);
    void SendMilestones();

    eState _state = eState::Unread;
    bool _bOwnsAccount = false;
    bool _bLastSaveRefused = false;
    /// When each was reached, until it can be sent.
    std::map<std::string, std::string> _milestones;
};
