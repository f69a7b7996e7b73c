/*
 * Keeps the player's account record: identity, consents and play time. A fresh record describes
 * this run, and one function then carries its fields both to and from the store. Consents from
 * elsewhere come in by two ways: UpdateAgree can only add, while TakePushNoticeOf weighs dated
 * changes against each other. After the load, the clock's per-second events keep the two play
 * times current.
 */
#include "model/save/AuthData.h"

#include "foundation/save/Archive.h"
#include "foundation/time/TimeMgr.h"
#include "model/account/AccountMgr.h"
#include "platform/device/Device.h"

// Reads the account, the clock and the device, so these must be ready before any record is made,
// even the temporary one in DataMgr::LoadTermFromLocalData.
AuthData::AuthData()
    : StoredData("AuthData"),
      UserID(AccountMgr::UserID()),
      AuthType(EnumName(AccountMgr::Instance().AuthType)),
      CreateTime(TimeMgr::Now().ToString()),
      LastPlayVersion(Device::APP_VERSION),
      DeviceID(Device::Instance().Id) {}

void AuthData::Fields(Archive& a) {
    a("UserID", UserID);
    a("AuthType", AuthType);
    a("CreateTime", CreateTime);
    a("LastPlayTime", LastPlayTime);
    if (!a.IsLoading()) a("LastPlayVersion", LastPlayVersion);
    a.AtLeast("TotalPlayTime", TotalPlayTime, {});
    if (!a.IsLoading()) a("DeviceID", DeviceID);
    a("IsForcibleLoadFBData", IsForcibleLoadFBData);
    // The terms panel comes before the load, which must not take its answers back.
    if (!a.IsLoading() || !IsAgreeTermsAndCondition) a("IsAgreeTermsAndCondition", IsAgreeTermsAndCondition);
    if (a.IsLoading()) {
        // The start-up has already weighed the stored answer against the cloud's: a later change taken there stays.
        bool agree = false;
        std::string changeTime;
        a("IsAgreePushNotice", agree);
        a("PushNoticeChangeTime", changeTime);
        TakePushNoticeOf(agree, changeTime);
    } else {
        a("IsAgreePushNotice", IsAgreePushNotice);
        a("PushNoticeChangeTime", PushNoticeChangeTime);
    }
}

void AuthData::SetPushNotice(bool agree) {
    IsAgreePushNotice = agree;
    // Without this stamp, a refusal would lose to another copy's older consent in
    // TakePushNoticeOf.
    PushNoticeChangeTime = TimeMgr::Now().ToString();
}

void AuthData::TakePushNoticeOf(bool agree, const std::string& changeTime) {
    const std::optional<DateTime> theirs = DateTime::Parse(changeTime);
    const std::optional<DateTime> mine = DateTime::Parse(PushNoticeChangeTime);
    // If ours changed at 18:00 and theirs at 18:07, theirs is taken, even when it is a refusal. On
    // equal times, or when only ours has a readable date, ours stays.
    if (theirs && (!mine || *theirs > *mine)) {
        IsAgreePushNotice = agree;
        PushNoticeChangeTime = changeTime;
    } else if (!theirs && !mine) {
        IsAgreePushNotice |= agree;
    }
}

void AuthData::OnLoadCompleteEvent() {
    TimeMgr& time = TimeMgr::Instance();
    time.UpdateCurrentTimePerSec.AddOnce(this, &AuthData::UpdateLastPlayTime);
    time.DecreaseTimePerSec.AddOnce(this, &AuthData::IncreaseTotalPlayTime);
}

void AuthData::UpdateAgree(bool isAgreeTAC, bool isAgreePN, Action successEvent) {
    if (IsAgreeTermsAndCondition && IsAgreePushNotice) return;
    IsAgreeTermsAndCondition |= isAgreeTAC;
    IsAgreePushNotice |= isAgreePN;
    // Runs even when both arguments are false and nothing changed.
    Invoke(std::move(successEvent));
}

void AuthData::IncreaseTotalPlayTime() {
    TotalPlayTime += TimeSpan::FromSeconds(1);
}

void AuthData::UpdateLastPlayTime(DateTime cur) {
    // Takes the earlier of the two clocks, so that one running ahead cannot push the stored time
    // forward.
    LastPlayTime = std::min(cur, TimeMgr::DeviceTime());
}
