#include "model/save/AutoSave.h"

#include "model/save/DataMgr.h"

Routine AutoSave::Repeat() {
    co_await Seconds(10);
    for (int saves = 1;; ++saves) {
        DataMgr::Instance().LocalSave();
        if (saves % 6 == 0) DataMgr::Instance().FirebaseSave();
        co_await Seconds(5);
    }
}
