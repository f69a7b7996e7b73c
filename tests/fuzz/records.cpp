// Any text in any stored record, or in a cloud mail, must load, play on, and save as something that loads again.
// The input is a player document; its "Mail" member holds the children of a cloud mail box.

#include <spdlog/logger.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "model/facilities/FacilitiesData.h"
#include "model/mail/PostBoxData.h"
#include "model/quests/AdditionalData.h"
#include "model/town/InGameData.h"
#include "support/RulesRun.h"

namespace {

using Json = nlohmann::ordered_json;

/// What is not JSON goes to every record as it is.
void Store(const Json& document, const std::string& input) {
    for (const std::string name : {"Auth", "Wealth", "Additional", "InGame", "PostBox"}) {
        PreferenceStore::Instance().SetString(name + "Data", document.contains(name) ? document[name].dump() : input);
    }
    PreferenceStore::Instance().Flush();
}

/// New records over the same services, because reading the tables and the terms is most of a restart.
void Reload() {
    TimeMgr::Instance().CurrentTime = DateTime(2026, 6, 1, 13);
    DataMgr& data = DataMgr::Instance();
    data.Init();
    data.LocalLoad();
    data.OnLoadCompleteEvent();
    TimeMgr::Instance().CheckDailyResetOnStart();
}

void DeliverMail(const Json& document, const std::string& input) {
    PostBoxData::Children children{{"O_raw", input}};
    if (document.contains("Mail")) {
        for (const auto& mail : document["Mail"].items()) children.emplace_back(mail.key(), mail.value().dump());
    }
    PostBoxData& box = *DataMgr::Instance().PostBox;
    box.OnReadWanted.Add(&box, [children](eMailBox, const PostBoxData::ReadAnswer& answer) { answer(children); });
    box.OnLoadCompleteEvent();
    box.ReceiveAllMail();
}

void ClaimEverything() {
    AdditionalData& additional = *DataMgr::Instance().Additional;
    FacilitiesData& facilities = *DataMgr::Instance().InGame->Facility;
    for (const eQuest key : additional.DailyQuest.OpendQuests) additional.DailyQuest.CompleteQuest(key, {});
    for (AchievementItemData& achievement : additional.Achievement.Achievements) achievement.ReceiveReward();
    for (int idx = 0; idx < SpecialQuestBoardData::ITEM_CNT; ++idx) facilities.SpecialQuestBoard.CompleteQuest(idx);
    additional.GuideQuest.ClearQuest();
    additional.Attendance.Attendance();
    facilities.TouristAttraction.FinishTourist();
    facilities.PrepIngredientsGame.UsedGameChance();
    facilities.Stalls[0].PickUpProfit();
    facilities.FacilityLevelUp(eFacility::Stall5, 100);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const RulesRun run;
    Log::Logger().set_level(spdlog::level::off);
    const std::string input(data, data + size);
    const Json document = Json::parse(input, [](int depth, auto, auto&) { return depth < 64; }, false);

    Store(document, input);
    Reload();
    DeliverMail(document, input);
    RulesRun::Wait(1.1);
    ClaimEverything();
    if (!Json::accept(RulesRun::Data().GetUserData())) std::abort();
    return 0;
}

// Changed bytes seldom leave JSON, so most mutations replace one value and keep the rest.
extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static const Json AWKWARD = Json::parse(R"([null, true, -1, 0, 1, 4, 5, 99999999, 2147483647, -2147483648,
        4294967295, 9223372036854775807, 1e300, "", "None", "Max", "-1", "1e300", "01/01/0001 00:00:00",
        "12/31/9999 23:59:59", "9999999.23:59:59", "4_12/31/9999 23:59:59_3", [], {}, [[]], {"0": 1}])");
    Generator generator(seed);
    const auto pick = [&](Json& from) {
        return &*std::next(from.begin(), generator.Range(0, static_cast<int>(from.size())));
    };

    Json document = Json::parse(data, data + size, [](int depth, auto, auto&) { return depth < 64; }, false);
    if (!document.is_structured() || generator.Range(0, 4) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    for (int changes = generator.Range(1, 9); changes > 0; --changes) {
        Json* value = &document;
        while (value->is_structured() && !value->empty()) value = pick(*value);
        *value = AWKWARD[generator.Range(0, static_cast<int>(AWKWARD.size()))];
    }
    const std::string text = document.dump();
    return text.size() > maxSize ? LLVMFuzzerMutate(data, size, maxSize) : std::ranges::copy(text, data).out - data;
}
