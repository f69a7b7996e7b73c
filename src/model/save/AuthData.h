#pragma once

#include "engine/core/Action.h"
#include "foundation/save/BaseData.h"
#include "foundation/time/DateTime.h"

/// Who plays this town, on what, and for how long.
class AuthData final : public StoredData {
public:
    AuthData();

    std::string UserID;
    std::string AuthType;
    std::string CreateTime;
    DateTime LastPlayTime;
    /// These two are always this run's, whatever was stored.
    std::string LastPlayVersion;
    std::string DeviceID;
    TimeSpan TotalPlayTime;
    /// Set only from outside, in the cloud copy, to make the next start take that copy.
    bool IsForcibleLoadFBData = false;
    bool IsAgreeTermsAndCondition = false;
    bool IsAgreePushNotice = false;
    /// When the settings' switch last changed the consent above; empty if it never did.
    std::string PushNoticeChangeTime;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();
    /// An agreement, once given, stays. `successEvent` runs unless both had been given before.
    void UpdateAgree(bool isAgreeTAC, bool isAgreePN, Action successEvent);
    /// The settings' switch: promotional notices are as easy to refuse as to accept.
    void SetPushNotice(bool agree);
    /// Another copy's consent, last changed by the switch at `changeTime` (empty: never). The later change wins either
    /// way, so that a withdrawal made offline or on another device stays; where neither was changed by the switch, a
    /// consent is only added, as the first screen's answers are.
    void TakePushNoticeOf(bool agree, const std::string& changeTime);

private:
    void IncreaseTotalPlayTime();
    void UpdateLastPlayTime(DateTime cur);
};
