#pragma once

#include <optional>
#include <string>

#include "foundation/time/DateTime.h"
#include "model/wealth/Asset.h"

class Archive;

/// Waiting, taken, or expired.
NAMED_ENUM(eMailState, InPostBox, Received, TimeOver);

/// One mail and its gift. It is all texts, as the cloud holds it.
struct MailItem {
    std::string EndTime;
    std::string AssetType;
    /// Of cash and leaves, in average fees.
    std::string Cnt;
    std::string Description;
    eMailState MailState = eMailState::InPostBox;

    static MailItem Make(DateTime endTime, eAsset asset, unsigned cnt, std::string description);
    /// Nothing for a text that is no sound mail.
    static std::optional<MailItem> Parse(std::string_view json);
    std::string ToJson() const;
    void Fields(Archive& a);

    /// Whether its expiry and its count can be read.
    bool IsSound() const;
    bool IsExpired(DateTime now) const;
    /// Cash, for a name that is no asset.
    eAsset Asset() const;
    unsigned Count() const;
};
