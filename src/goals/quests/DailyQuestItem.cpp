/*
 * Fills the row of one daily quest and passes its claim on to the daily quest data. After a claim
 * the whole panel is refreshed, not just this row, because the order of the rows and the bonus
 * depend on it too.
 */
#include "goals/quests/DailyQuestItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "goals/quests/QuestPopupDailyPanel.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/TownTexts.h"
#include "presentation/notices/NoticeMgr.h"

REGISTER_COMPONENT(DailyQuestItem);

void DailyQuestItem::Bind(Binder& bind) {
    QuestRow::Bind(bind);
    BIND(_gotRewardObj);
}

void DailyQuestItem::Init(DailyQuestItemData& data, QuestPopupDailyPanel& parent) {
    Data = &data;
    _parent = &parent;
    // Comes last: an active row redraws inside this call and needs Data.
    Follow(data);
}

void DailyQuestItem::UpdateVariableUI() {
    ShowProgress();
    // Today's claim is tested first, so it takes precedence over readiness.
    ShowState(Data->IsTodayClear ? eState::Done : Data->IsClaimable() ? eState::Ready : eState::Counting);
    txt_reward->SetText(StrUtil::GetAssetIconValueTxt(Data->RewardType, Data->RewardCnt));
    _gotRewardObj->SetActive(Data->IsTodayClear);
}

void DailyQuestItem::OnClickGetReward() {
    DataMgr::Instance().Additional->DailyQuest.CompleteQuest(Data->QuestType, ButtonPosition());
    _parent->Refresh();
    NoticeMgr::Instance().OnQuestClaimed.Raise();
}
