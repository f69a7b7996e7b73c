/*
 * Connects news from the cloud, the trigger manager and the device's store to the popups and
 * messages that tell the player, then reports records that could not be read.
 */
#include "presentation/account/FinalPopups.h"

#include "engine/scene/Binder.h"
#include "foundation/text/StrUtil.h"
#include "model/account/CloudSync.h"
#include "model/account/FirebaseTriggerMgr.h"
#include "model/save/DataMgr.h"
#include "platform/store/PreferenceStore.h"
#include "presentation/account/FinalPopup.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(FinalPopups);

namespace {

constexpr float WARNING_SECONDS = 6;

}  // namespace

void FinalPopups::Init() {
    CloudSync& sync = CloudSync::Instance();
    sync.OnChoiceNeeded.Add(this, &UIPopups::ShowCollisionDataPopup);
    FirebaseTriggerMgr::Instance().OnUpdateRequired.Add(this, &UIPopups::ShowVersionUpdatePopup);
    FirebaseTriggerMgr::Instance().OnSecondDevice.Add(this, &UIPopups::ShowMultipleLoginPopup);
    // The store raises this at the first failed flush and not again until one has succeeded, so
    // the warning does not return with every failed save.
    PreferenceStore::Instance().OnFlushFailed.Add(this, [](bool readOnly) {
        std::string text = readOnly ? StrUtil::ToI2("DeviceSaveReadOnly") : StrUtil::ToI2("DeviceSaveFailed");
        UIMessages::ShowDefaultMessage(std::move(text), WARNING_SECONDS);
    });

    // With a cloud copy to offer, the device-or-cloud popup breaks the news.
    if (!DataMgr::Instance().UnreadableRecords.empty() && !sync.CloudData) Show<UnreadableSavePopup>();
}
