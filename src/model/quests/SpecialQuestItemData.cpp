/*
 * Draws and holds one customer's request together with its reward. Accept clears the slot, draws
 * both independently and starts counting; CleanQuest stops counting and empties it. An empty slot
 * has the kind None and so no event to count.
 */
#include "model/quests/SpecialQuestItemData.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/save/Archive.h"
#include "foundation/util/Util.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

namespace {

struct Request {
    eQuest Type;
    unsigned NeedCount;
};

// Loading empties a slot whose kind is not listed here, so removing a row also discards saved
// requests of that kind.
constexpr auto REQUESTS = std::to_array<Request>({
    {eQuest::Group1Customer, 100},
    {eQuest::Group2Customer, 100},
    {eQuest::Group3Customer, 100},
    {eQuest::Group4Customer, 100},
    {eQuest::Group5Customer, 100},
    {eQuest::GiveWaterToCustomer, 10},
    {eQuest::ToutChatterCustomer, 5},
    {eQuest::PickUpNotPickedUpCash, 20},
    {eQuest::PickUpNotPickedUpLeaf, 20},
    {eQuest::PickUpTrash, 10},
});
constexpr int SMALLEST_CHATTING_GROUP = 2;

struct Reward {
    eAsset Type;
    unsigned Cnt;
    double Percent;
};

// The percents add up to 100. The first row is also the fallback when the draw yields nothing.
constexpr auto REWARDS = std::to_array<Reward>({
    {eAsset::Cash, 60, 70},
    {eAsset::PureHonor, 30, 16},
    {eAsset::AutoToutTicket, 1, 5},
    {eAsset::AdsSkipTicket, 1, 5},
    {eAsset::CashRewardTicket_A, 1, 1.5},
    {eAsset::LeafRewardTicket_A, 1, 1.5},
    {eAsset::CashRewardTicket_B, 1, 0.5},
    {eAsset::LeafRewardTicket_B, 1, 0.5},
});

Request DrawRequest() {
    const bool canChat = DataMgr::Instance().InGame->GetCanToutChatterCustomer(SMALLEST_CHATTING_GROUP);
    std::vector<Request> offered;
    for (const Request& request : REQUESTS) {
        // Chatting customers are asked for only if the town can bring a group of at least two.
        // Only that row can drop out, so the list is never empty.
        if (canChat || request.Type != eQuest::ToutChatterCustomer) offered.push_back(request);
    }
    return Random::Pick(offered);
}

Reward DrawReward() {
    std::vector<double> percents;
    percents.reserve(REWARDS.size());
    for (const Reward& reward : REWARDS) percents.push_back(reward.Percent);
    return REWARDS[Util::PickByPercent(percents).value_or(0)];
}

bool IsRequest(eQuest type) {
    return std::ranges::find(REQUESTS, type, &Request::Type) != REQUESTS.end();
}

}  // namespace

void SpecialQuestItemData::Fields(Archive& a) {
    a.ByName("QuestType", QuestType);
    // Read before the progress, whose upper bound it is.
    a.InRange("NeedCount", NeedCount, 1, NO_NEED);
    a.InRange("ProgressCount", ProgressCount, 0, NeedCount);
    a.ByName("RewardType", RewardType);
    a("RewardCnt", RewardCnt);
    a.ByName("Client", Client);
    a.InRange("SpeechIdx", SpeechIdx, 0, SPEECH_CNT - 1);
    // Half a request could be neither shown nor paid.
    if (a.IsLoading() && (!IsRequest(QuestType) || RewardType == eAsset::None || Client == eCustomer::None)) Empty();
}

void SpecialQuestItemData::Accept(eCustomer client) {
    // Unsubscribes from the old kind while QuestType still names it.
    CleanQuest();
    const Request request = DrawRequest();
    const Reward reward = DrawReward();
    QuestType = request.Type;
    NeedCount = request.NeedCount;
    RewardType = reward.Type;
    RewardCnt = reward.Cnt;
    Client = client;
    // The upper bound is exclusive, in line with the SPEECH_CNT - 1 that Fields allows.
    SpeechIdx = Random::Range(0, SPEECH_CNT);
    IsNew = true;
    // Needs the new QuestType, so it follows the assignments.
    AddEvent();
}

void SpecialQuestItemData::CleanQuest() {
    // After Empty the kind would be None, no event would be found, and the slot would stay
    // subscribed.
    RemoveEvent();
    Empty();
}

// Leaves subscriptions alone and looks up no event, so Fields can use it during a load.
void SpecialQuestItemData::Empty() {
    QuestType = eQuest::None;
    NeedCount = NO_NEED;
    ProgressCount = 0;
    RewardType = eAsset::None;
    RewardCnt = 0;
    Client = eCustomer::None;
}
