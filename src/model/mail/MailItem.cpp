/*
 * Turns a mail into JSON and back, and reads its texts as typed values. Each reader parses its
 * text on demand and has a fallback for one that cannot be read.
 */
#include "model/mail/MailItem.h"

#include "engine/core/Strings.h"
#include "foundation/save/Archive.h"

MailItem MailItem::Make(DateTime endTime, eAsset asset, unsigned cnt, std::string description) {
    return {endTime.ToString(), EnumName(asset), std::to_string(cnt), std::move(description)};
}

std::optional<MailItem> MailItem::Parse(std::string_view json) {
    MailItem mail;
    Archive::Read(json, [&](Archive& a) { mail.Fields(a); });
    return mail.IsSound() ? std::optional(mail) : std::nullopt;
}

std::string MailItem::ToJson() const {
    // Fields serves both directions and so is not const, which is why a copy is written.
    MailItem copy = *this;
    return Archive::Write([&](Archive& a) { copy.Fields(a); });
}

void MailItem::Fields(Archive& a) {
    a("EndTime", EndTime);
    a.Null("ReceviedTime");
    a("AssetType", AssetType);
    a("Cnt", Cnt);
    a("Description", Description);
    a.ByName("MailState", MailState);
}

bool MailItem::IsSound() const {
    // An unknown asset name does not make a mail unsound, since Asset has an answer for it.
    return DateTime::Parse(EndTime) && ParseNumber<unsigned>(Cnt);
}

bool MailItem::IsExpired(DateTime now) const {
    // An unreadable time is replaced by now and so counts as expired, as does an end that is
    // exactly now.
    return DateTime::Parse(EndTime).value_or(now) <= now;
}

eAsset MailItem::Asset() const {
    const eAsset asset = ParseEnum<eAsset>(AssetType).value_or(eAsset::None);
    return asset == eAsset::None || asset == eAsset::Max ? eAsset::Cash : asset;
}

unsigned MailItem::Count() const {
    return ParseNumber<unsigned>(Cnt).value_or(0);
}
