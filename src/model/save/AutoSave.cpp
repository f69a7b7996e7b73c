#include "model/save/AutoSave.h"

#include "model/save/DataMgr.h"
#include "platform/store/PreferenceStore.h"

namespace {

/// Every five minutes, the log of the flushes is copied into the store's file, here where no claim is paid.
constexpr int SAVES_BETWEEN_CHECKPOINTS = 60;

}  // namespace

Routine AutoSave::Repeat() {
    co_await Seconds(10);
    for (int saves = 1;; ++saves) {
        DataMgr::Instance().LocalSave();
        if (saves % 6 == 0) DataMgr::Instance().FirebaseSave();
        if (saves % SAVES_BETWEEN_CHECKPOINTS == 0) PreferenceStore::Instance().Checkpoint();
        co_await Seconds(5);
    }
}
