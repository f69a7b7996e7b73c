#include "model/save/AuthData.h"

#include "foundation/save/Archive.h"
#include "foundation/time/TimeMgr.h"
#include "model/account/AccountMgr.h"
#include "platform/device/Device.h"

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
    if (!a.IsLoading() || !IsAgreePushNotice) a("IsAgreePushNotice", IsAgreePushNotice);
    a("PushNoticeChangeTime", PushNoticeChangeTime);
}

void AuthData::SetPushNotice(bool agree) {
    IsAgreePushNotice = agree;
    PushNoticeChangeTime = TimeMgr::Now().ToString();
}

bool AuthData::MayTakePushNoticeOf(const std::string& changeTime) const {
    const std::optional<DateTime> mine = DateTime::Parse(PushNoticeChangeTime);
    if (!mine) return true;
    const std::optional<DateTime> theirs = DateTime::Parse(changeTime);
    return theirs && *theirs > *mine;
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
    Invoke(std::move(successEvent));
}

void AuthData::IncreaseTotalPlayTime() {
    TotalPlayTime += TimeSpan::FromSeconds(1);
}

void AuthData::UpdateLastPlayTime(DateTime cur) {
    LastPlayTime = std::min(cur, TimeMgr::DeviceTime());
}
