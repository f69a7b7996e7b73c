#include "model/account/DeleteAuth.h"

#include "engine/core/Log.h"
#include "model/account/AccountMgr.h"
#include "model/account/CloudPaths.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteTable.h"
#include "platform/store/PreferenceStore.h"

namespace {

bool WipeDevice() {
    PreferenceStore& store = PreferenceStore::Instance();
    store.DeleteAll();
    if (!store.Flush()) return false;
    DataMgr::Instance().Seal();
    Cloud::Instance().StopListening();
    return true;
}

/// Everything in the cloud that names the player. The town goes last, so that a failure on the way leaves it.
std::vector<std::string> PlayersNodes() {
    const std::string& userID = AccountMgr::UserID();
    std::vector<std::string> nodes;
    for (const std::string& milestone : SiteTable::GetMilestones()) {
        nodes.push_back(CloudPaths::Milestone(milestone, userID));
    }
    nodes.push_back(CloudPaths::User(userID));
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

void DeleteAuth(const Action& complete, const Action& failEvent) {
    const auto fail = [failEvent](const std::string& why) {
        Log::Error("DeleteAsync encountered an error: {}", why);
        DataMgr::Instance().SetSavePause(eSavePause::Deletion, false);
        DataMgr::Instance().BothSave();
        Invoke(failEvent);
    };
    const auto onUserDeleted = [=](const CloudResult& result) {
        if (!result.IsOk()) return fail(result.Error);
        WipeDevice() ? Invoke(complete) : fail("the device's town could not be removed");
    };

    DataMgr::Instance().LocalSave();
    DataMgr::Instance().SetSavePause(eSavePause::Deletion, true);
    // Before the account, whose sign-in is what may remove them.
    RemoveFrom(PlayersNodes(), 0, [=](const CloudResult& result) {
        result.IsOk() ? Cloud::Instance().DeleteUser(onUserDeleted) : fail(result.Error);
    });
}
