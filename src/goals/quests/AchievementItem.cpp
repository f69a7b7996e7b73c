/*
 * Fills the row of one achievement and pays its gems. The base row calls UpdateVariableUI when the
 * quest changes, which picks between the capped look and the running progress. A claim is received
 * by the data first, then shown, saved, redrawn and announced.
 */
#include "goals/quests/AchievementItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/quests/AchievementData.h"
#include "model/save/DataMgr.h"
#include "model/town/TownTexts.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/notices/NoticeMgr.h"

REGISTER_COMPONENT(AchievementItem);

void AchievementItem::Bind(Binder& bind) {
    QuestRow::Bind(bind);
    BIND(_gotRewardObj);
}

void AchievementItem::Init(AchievementItemData& data) {
    // Set before Follow, which redraws an active row at once and so reads Data.
    Data = &data;
    Follow(data);
}

void AchievementItem::UpdateVariableUI() {
    // Stands before the early return, so the mark is updated in both looks.
    _gotRewardObj->SetActive(Data->IsReachedMax());
    if (Data->IsReachedMax()) return ShowCapped();
    ShowProgress(Data->GotRewardProgress);
    ShowState(Data->IsClaimable() ? eState::Ready : eState::Counting);
    txt_reward->SetText(StrUtil::GetAssetIconValueTxt(eAsset::Gem, Data->RewardCnt));
}

void AchievementItem::ShowCapped() {
    ShowState(eState::Capped);
    txt_description->SetText(StrUtil::GetQuestDescription(Data->QuestType, Data->ProgressMax));
    txt_progress->SetText("Clear !");
    txt_reward->SetText("-");
    slider_progress->SetValue(1);
}

void AchievementItem::OnClickGetReward() {
    // A refused claim ends here, with no effect, save or notice.
    if (!Data->ReceiveReward()) return;
    Util::AddItemShowEffect(eAsset::Gem, Data->RewardCnt, ButtonPosition(), FLYING_PIECES);
    DataMgr::Instance().BothSave();
    UpdateVariableUI();
    NoticeMgr::Instance().OnQuestClaimed.Raise();
}
