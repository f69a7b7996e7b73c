#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/time/TimeSpan.h"

/// A player's document as it was read from the cloud, with what the device-or-cloud choice needs to know of it.
struct UserData {
    /// Each record's text, by its key in the device's store.
    std::map<std::string, std::string> Records;

    std::string LastPlayTime;
    TimeSpan TotalPlayTime;
    std::int64_t TotalFloorStoreLevel = 0;
    bool IsForcibleLoadFBData = false;
    bool IsAgreeTermsAndCondition = false;
    bool IsAgreePushNotice = false;
    std::string PushNoticeChangeTime;

    /// Empty unless it holds a town: mail or a device id alone is none.
    static std::optional<UserData> Parse(std::string_view document);
    /// The multi-path update that saves a document, leaving in place the mail that it does not know of.
    static std::string ToUpdate(std::string_view document);
};
