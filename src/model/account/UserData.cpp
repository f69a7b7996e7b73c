/*
 * Converts between the cloud's nested player document and the device's separate records. Parse
 * makes one text per member and picks out the values that the choice between towns needs; ToUpdate
 * spreads the post box over paths of its own.
 */
#include "model/account/UserData.h"

#include <nlohmann/json.hpp>

#include "foundation/save/Archive.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/JsonTree.h"

using JsonTree::Json;

namespace {

constexpr std::array MEMBERS{"Auth", "Wealth", "Additional", "InGame", "PostBox"};

Json ObjectIn(const Json& parent, const std::string& key) {
    return parent.contains(key) && parent[key].is_object() ? parent[key] : Json::object();
}

/// Just enough of a saved town to add up its levels, without bringing it to life.
struct SavedFloor {
    int StoreLevel = 0;

    void Fields(Archive& a) { a("StoreLevel", StoreLevel); }
};

struct SavedSite {
    size_t BuiltFloorNum = 0;
    std::vector<SavedFloor> Floors;

    void Fields(Archive& a) {
        a("BuiltFloorNum", BuiltFloorNum);
        a("FSDatas", Floors);
    }
};

std::int64_t GetTotalFloorStoreLevel(std::string_view inGame) {
    std::vector<SavedSite> sites;
    Archive::Read(inGame, [&](Archive& a) { a("Sites", sites); });
    std::int64_t total = 0;
    for (const SavedSite& site : sites) {
        // The smaller count is the bound: 3 built floors with 2 saved add up 2 levels, and 2 built
        // with 5 saved also add up 2.
        for (size_t i = 0; i < std::min(site.BuiltFloorNum, site.Floors.size()); ++i)
            total += site.Floors[i].StoreLevel;
    }
    return total;
}

}  // namespace

std::optional<UserData> UserData::Parse(std::string_view document) {
    const Json json = JsonTree::Parse(document);
    const Json auth = ObjectIn(json, "Auth");
    // The sizes match when Auth is empty (0 and 0) or holds only a device id (1 and 1). One more
    // field gives 2 against 1, and parsing goes on.
    if (auth.size() == auth.count("DeviceID") || ObjectIn(json, "InGame").empty()) return std::nullopt;

    UserData data;
    // A missing member becomes an empty object, so that its record still replaces the device's old
    // one.
    for (const std::string member : MEMBERS) data.Records[member + "Data"] = JsonTree::Dump(ObjectIn(json, member));
    data.TotalFloorStoreLevel = GetTotalFloorStoreLevel(data.Records["InGameData"]);
    Archive::Read(data.Records["AuthData"], [&](Archive& a) {
        a("LastPlayTime", data.LastPlayTime);
        a("TotalPlayTime", data.TotalPlayTime);
        a("IsForcibleLoadFBData", data.IsForcibleLoadFBData);
        a("IsAgreeTermsAndCondition", data.IsAgreeTermsAndCondition);
        a("IsAgreePushNotice", data.IsAgreePushNotice);
        a("PushNoticeChangeTime", data.PushNoticeChangeTime);
    });
    return data;
}

std::string UserData::ToUpdate(std::string_view document) {
    Json update = JsonTree::Parse(document);
    const Json postBox = ObjectIn(update, "PostBox");
    // Sent whole, this key would replace the entire node, along with mail that arrived since.
    update.erase("PostBox");
    for (const auto& member : postBox.items()) {
        if (member.key() != "PersonalPostBox") update["PostBox/" + member.key()] = member.value();
    }

    const auto setMail = [&](const std::string& key, const Json& mail) {
        if (Cloud::IsSegment(key)) update["PostBox/PersonalPostBox/" + key] = mail;
    };
    const Json received = ObjectIn(postBox, "ReceivedMail");
    const Json waiting = ObjectIn(postBox, "PersonalPostBox");
    // Null deletes a node. Waiting mail is set afterwards, so a key found in both lists is kept.
    for (const auto& mail : received.items()) setMail(mail.key(), nullptr);
    for (const auto& mail : waiting.items()) setMail(mail.key(), mail.value());
    return JsonTree::Dump(update);
}
