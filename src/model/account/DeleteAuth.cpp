#include "model/account/DeleteAuth.h"

#include "engine/core/Log.h"
#include "model/account/AccountMgr.h"
#include "model/account/CloudPaths.h"
#include "model/save/DataMgr.h"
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
    Cloud::Instance().Remove(CloudPaths::User(AccountMgr::UserID()), [=](const CloudResult& result) {
        result.IsOk() ? Cloud::Instance().DeleteUser(onUserDeleted) : fail(result.Error);
    });
}
