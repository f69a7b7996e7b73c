#include "model/account/DeleteAuth.h"

#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/account/AccountMgr.h"
#include "model/account/CloudPaths.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteTable.h"
#include "platform/store/PreferenceStore.h"

namespace {

const char* NameOf(eDeletionStep step) {
    switch (step) {
        case eDeletionStep::CloudTown: return "the town in the cloud";
        case eDeletionStep::Milestones: return "the milestone records";
        case eDeletionStep::Account: return "the account";
        case eDeletionStep::DeviceTown: return "the town on this device";
        default: return "an anonymous account that was linked away";
    }
}

std::vector<std::string> Abandoned() {
    const std::string stored = PreferenceStore::Instance().GetString(AccountDeletion::ABANDONED_KEY);
    const auto ids = Split(stored, ' ');
    return {ids.begin(), ids.end()};
}

bool RememberAbandoned(const std::string& userID, bool abandoned) {
    std::vector<std::string> ids = Abandoned();
    std::erase(ids, userID);
    if (abandoned) ids.push_back(userID);
    PreferenceStore& store = PreferenceStore::Instance();
    store.SetString(AccountDeletion::ABANDONED_KEY, fmt::format("{}", fmt::join(ids, " ")));
    return store.Flush();
}

bool WipeDevice() {
    PreferenceStore& store = PreferenceStore::Instance();
    store.DeleteAll();
    if (!store.Flush()) return false;
    DataMgr::Instance().Seal();
    Cloud::Instance().StopListening();
    return true;
}

std::vector<std::string> MilestonesOf(const std::string& userID) {
    std::vector<std::string> nodes;
    for (const std::string& milestone : SiteTable::GetMilestones()) {
        nodes.push_back(CloudPaths::Milestone(milestone, userID));
    }
    return nodes;
}

/// One after another, stopping at the first that fails.
void RemoveFrom(std::vector<std::string> nodes, size_t next, Cloud::Done done) {
    if (next == nodes.size()) return done({});
    const std::string node = nodes[next];
    Cloud::Instance().Remove(node, [nodes = std::move(nodes), next, done](const CloudResult& result) mutable {
        result.IsOk() ? RemoveFrom(std::move(nodes), next + 1, std::move(done)) : done(result);
    });
}

}  // namespace

void AccountDeletion::RestoreAbandoned(const std::string& townAccount) {
    const std::vector<std::string> abandoned = Abandoned();
    for (const std::string& userID : abandoned) Cloud::Instance().Abandon(userID);
    const auto isAbandoned = [&](const std::string& userID) {
        return std::ranges::find(abandoned, userID) != abandoned.end();
    };
    // The account went, unheard, and this sign-in made a new one: the town that the player asked to delete goes to
    // no account, until the deletion is finished.
    const std::string& userID = AccountMgr::UserID();
    if (!userID.empty() && isAbandoned(townAccount) && !isAbandoned(userID) && RememberAbandoned(userID, true)) {
        Cloud::Instance().Abandon(userID);
    }
}

void AccountDeletion::DeleteAuth(Action complete, Action failEvent) {
    if (std::exchange(_bRunning, true)) return;
    _complete = std::move(complete);
    _failEvent = std::move(failEvent);
    if (!_bBegun) {
        _userID = AccountMgr::UserID();
        _bSignedOut = _userID.empty();
        // Played signed out: there is only the device, and what it keeps.
        if (_bSignedOut) _done = {eDeletionStep::CloudTown, eDeletionStep::Milestones, eDeletionStep::Account};
        // Begun by an earlier run, whose removal may have gone through unheard: whatever this try hears, the town may
        // be gone, and must not be saved back.
        const std::vector<std::string> abandoned = Abandoned();
        _bBegun = !_bSignedOut && std::ranges::find(abandoned, _userID) != abandoned.end();
    }
    DataMgr& data = DataMgr::Instance();
    data.LocalSave();
    data.SetSavePause(eSavePause::Deletion, true);
    Next();
}

void AccountDeletion::Next() {
    const auto step = std::ranges::find_if(DELETION_STEPS, [this](eDeletionStep each) { return !IsDone(each); });
    if (step == DELETION_STEPS.end()) {
        _bRunning = false;
        Log::Info("The player's accounts, records and town are deleted.");
        return Invoke(_complete);
    }
    Run(*step, [this, step = *step](const CloudResult& result) {
        if (!result.IsOk()) return Fail(step, result.Error);
        _done.insert(step);
        Next();
    });
}

void AccountDeletion::Run(eDeletionStep step, Cloud::Done done) {
    Cloud& cloud = Cloud::Instance();
    switch (step) {
        case eDeletionStep::CloudTown: return RemoveCloudTown(std::move(done));
        // After the town, for their removal needs the account's sign-in.
        case eDeletionStep::Milestones: return RemoveFrom(MilestonesOf(_userID), 0, std::move(done));
        case eDeletionStep::Account: return cloud.DeleteUser(std::move(done));
        case eDeletionStep::DeviceTown:
            return done(WipeDevice() ? CloudResult{} : CloudResult::Refused("the device's town could not be removed"));
        default: return DeleteKeptAnonymous(std::move(done));
    }
}

void AccountDeletion::RemoveCloudTown(Cloud::Done done) {
    // Stored first: the answer may be lost after the town has gone, and no save of this run or a later one may bring
    // it back.
    const bool first = !_bBegun;
    if (first && !RememberAbandoned(_userID, true)) {
        return done(CloudResult::Refused("the device could not store that the deletion has begun"));
    }
    _bBegun = true;
    Cloud::Instance().Abandon(_userID);
    Cloud::Instance().Remove(CloudPaths::User(_userID), [this, first, done](const CloudResult& result) {
        // A first try that was plainly refused, or never sent, removed nothing: the town is the player's again.
        const bool plainlyRefused = result.Status == eCloudStatus::Refused && !result.TokenRefused;
        if (first && (plainlyRefused || result.Unsent) && RememberAbandoned(_userID, false)) {
            Cloud::Instance().Abandon(_userID, false);
            _bBegun = false;
        }
        done(result);
    });
}

// An anonymous account that was linked to an account that existed already stays on this device, with its records.
void AccountDeletion::DeleteKeptAnonymous(Cloud::Done done) {
    Cloud& cloud = Cloud::Instance();
    cloud.SignInToKeptAnonymous([&cloud, done](const CloudResult& signedIn) {
        if (signedIn.AccountGone) return done({});
        if (!signedIn.IsOk()) return done(signedIn);
        const std::string userID = signedIn.UserID;
        cloud.Abandon(userID);
        std::vector<std::string> nodes = MilestonesOf(userID);
        nodes.push_back(CloudPaths::User(userID));
        RemoveFrom(std::move(nodes), 0, [&cloud, done](const CloudResult& removed) {
            removed.IsOk() ? cloud.DeleteUser(done) : done(removed);
        });
    });
}

void AccountDeletion::Fail(eDeletionStep step, const std::string& why) {
    _bRunning = false;
    std::vector<std::string> done;
    std::vector<std::string> left;
    for (const eDeletionStep each : DELETION_STEPS) {
        if (Applies(each)) (IsDone(each) ? done : left).emplace_back(NameOf(each));
    }
    Log::Error("DeleteAsync encountered an error: {} ({}). Deleted: {}; not deleted: {}.", why, NameOf(step),
               done.empty() ? "nothing" : fmt::format("{}", fmt::join(done, ", ")),
               fmt::format("{}", fmt::join(left, ", ")));
    DataMgr& data = DataMgr::Instance();
    data.SetSavePause(eSavePause::Deletion, false);
    // The cloud refuses the town once its deletion has begun; the device keeps it until the deletion is done.
    _bBegun ? data.LocalSave() : data.BothSave();
    Invoke(_failEvent);
}

void DeleteAuth(const Action& complete, const Action& failEvent) {
    AccountDeletion::Instance().DeleteAuth(complete, failEvent);
}
