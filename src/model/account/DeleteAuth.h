#pragma once

#include <array>
#include <set>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Services.h"
#include "platform/cloud/Cloud.h"

/// What a deletion removes, in the order that it does.
enum class eDeletionStep { CloudTown, Milestones, Account, DeviceTown, AnonymousAccount };
inline constexpr std::array DELETION_STEPS{eDeletionStep::CloudTown, eDeletionStep::Milestones, eDeletionStep::Account,
                                           eDeletionStep::DeviceTown, eDeletionStep::AnonymousAccount};

/// Deletes every account that this device's player has held, each with its records, and the device's town. Once the
/// cloud's town has been asked to go, nothing is written under that account again, even by a later run. A deletion that
/// stops half way keeps what it has done, and the next one goes on from there.
class AccountDeletion final : public Service<AccountDeletion> {
public:
    /// The preference that names the accounts whose deletion is unfinished.
    static constexpr const char* ABANDONED_KEY = "AbandonedAccounts";

    /// Tells the cloud to write nothing for the accounts that an unfinished deletion left, nor for the one signed in if
    /// the device's town, last settled with `townAccount`, is being deleted.
    static void RestoreAbandoned(const std::string& townAccount);

    /// Runs `complete` when all is gone; `failEvent` when a step failed, which is then tried again by the next call.
    void DeleteAuth(Action complete, Action failEvent);

    /// Whether anything may have been removed.
    bool HasBegun() const { return _bBegun || IsDone(eDeletionStep::DeviceTown); }
    bool IsDone(eDeletionStep step) const { return _done.contains(step); }
    /// Played signed out, there was nothing of the player's in the cloud to remove.
    bool Applies(eDeletionStep step) const { return !_bSignedOut || step >= eDeletionStep::DeviceTown; }

private:
    void Next();
    void Run(eDeletionStep step, Cloud::Done done);
    void RemoveCloudTown(Cloud::Done done);
    void DeleteKeptAnonymous(Cloud::Done done);
    void Fail(eDeletionStep step, const std::string& why);

    std::string _userID;
    std::set<eDeletionStep> _done;
    bool _bBegun = false;
    bool _bSignedOut = false;
    bool _bRunning = false;
    Action _complete;
    Action _failEvent;
};

/// `AccountDeletion::DeleteAuth`.
void DeleteAuth(const Action& complete, const Action& failEvent);
