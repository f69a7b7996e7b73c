/*
 * Draws the day's bonus present and pays out what it holds. UpdateVariableUI is the one redraw: it
 * sets the progress, switches between the closed and opened looks and turns the attention
 * animation on or off. A click asks the daily data to accept the claim, credits the rewards,
 * saves, and opens a popup whose callback redraws. The `_seq` handle tells whether the animation
 * is already running.
 */
#include "goals/quests/DailyQuestBonus.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"
#include "presentation/effects/PunchScale.h"
#include "presentation/effects/UITweenScale.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(DailyQuestBonus);

namespace {

constexpr float PAUSE = 1;
constexpr float JUMP_HEIGHT = 20;
constexpr float JUMP_SECONDS = 1.5f;
constexpr float WIGGLE_DEGREES = -4;
constexpr float WIGGLE_DELAY = 0.2f;
constexpr int WIGGLES = 5;
constexpr float BUTTON_PUNCH = 0.05f;
constexpr float BUTTON_SECONDS = 0.5f;

DailyQuestData& Daily() {
    return DataMgr::Instance().Additional->DailyQuest;
}

// Cash, leaves and pure honor have wallet calls of their own; other kinds go through the general
// AddItem.
void Credit(eAsset kind, unsigned count) {
    WealthData& wallet = *DataMgr::Instance().Wealth;
    switch (kind) {
        case eAsset::Cash: return wallet.AddCashOfAverageSite(count);
        case eAsset::Leaf: return wallet.AddLeafOfAverageStall(count);
        case eAsset::PureHonor: return wallet.AddPureHonor(count);
        default: return wallet.AddItem(kind, count);
    }
}

}  // namespace

void DailyQuestBonus::Bind(Binder& bind) {
    BIND(_opend, img_dailyQuestBonus, img_bonus, _particle, slider_dailyProgress, txt_progress, btn_getReward,
         img_rewards, txt_rewards, _imgStamp);
    BIND_HANDLER(OnClickGetReward);
}

void DailyQuestBonus::UpdateVariableUI() {
    const DailyQuestData& daily = Daily();
    const bool bOpened = daily.IsGetBonusReward;
    const int cleared = daily.GetClearQuestCount();
    txt_progress->SetText(fmt::format("{} / {}", cleared, daily.OpendQuests.size()));
    // With 3 of 4 quests cleared the bar stands at 0.75. Once the present is opened it is full,
    // whatever the count.
    slider_dailyProgress->SetValue(
        bOpened ? 1 : static_cast<float>(cleared) / static_cast<float>(daily.OpendQuests.size()));

    _opend->SetActive(bOpened);
    _imgStamp->SetActive(bOpened);
    // Has to come before SetAttention, which asks whether the closed present is active before it
    // starts the pulse.
    img_dailyQuestBonus->SetActive(!bOpened);
    btn_getReward->SetActive(!bOpened);
    btn_getReward->SetInteractable(daily.IsBonusClaimable());
    _particle->SetActive(daily.IsBonusClaimable());
    SetAttention(daily.IsBonusClaimable());
    if (bOpened) ShowRewards();
}

void DailyQuestBonus::ShowRewards() {
    for (size_t i = 0; i < DailyQuestData::BONUS_CNT; ++i) {
        const eAsset kind = Daily().BonusRewardType[i];
        const unsigned count = Daily().BonusRewardCnts[i];
        img_rewards[i]->SetSprite(WealthSprite::GetAssetSprite(kind));
        // A single piece shows its icon without a number.
        txt_rewards[i]->SetText(count == 1 ? "" : StrUtil::GetAssetValueTxt(kind, count));
    }
}

void DailyQuestBonus::SetAttention(bool on) {
    Node& button = btn_getReward->GetNode();
    if (!on) {
        // Killing the sequence can leave the present in mid-jump and the button in mid-punch, so
        // position, rotation and scale are put back by hand.
        _seq.Kill();
        img_bonus->Position = Vec2{0};
        img_bonus->Rotation = 0;
        button.Scale = Vec2{1};
        if (img_dailyQuestBonus->IsActive()) img_dailyQuestBonus->StartPunchScale();
        return;
    }
    // The present's own pulse gives way to the sequence, so the two do not play together.
    img_dailyQuestBonus->KillPunchScale();
    // Redraws can come while the sequence runs; returning here keeps it from starting over or
    // being doubled.
    if (_seq) return;
    // One round lasts 3 seconds: a pause up to 1.0, the jump from 1.0 to 2.5, and the button's
    // punch from 2.5 to 3.0. The wiggle is inserted at 1.2 and lasts 1.3, so it ends together with
    // the jump.
    _seq = Tween::Sequence(*this)
               .AppendInterval(PAUSE)
               .Append(Tween::JumpLocal(*img_bonus, Vec2{0}, JUMP_HEIGHT, 1, JUMP_SECONDS))
               .Insert(PAUSE + WIGGLE_DELAY,
                       Tween::PunchRotation(*img_bonus, WIGGLE_DEGREES, JUMP_SECONDS - WIGGLE_DELAY, WIGGLES))
               .Append(Tween::PunchScale(button, Vec2{BUTTON_PUNCH}, BUTTON_SECONDS, 1))
               .Loops(Tween::FOREVER);
}

void DailyQuestBonus::OnClickGetReward() {
    DailyQuestData& daily = Daily();
    // The data decides whether the claim counts, so a refused click credits nothing.
    if (!daily.ReceiveBonusReward()) return;

    std::vector<RewardItemInfo> rewards;
    for (size_t i = 0; i < DailyQuestData::BONUS_CNT; ++i) {
        Credit(daily.BonusRewardType[i], daily.BonusRewardCnts[i]);
        rewards.push_back({daily.BonusRewardType[i], daily.BonusRewardCnts[i]});
    }
    // Saved once the claim and its credits are complete and before the popup opens, so the rewards
    // do not depend on how the popup is left.
    DataMgr::Instance().BothSave();
    UIPopups::ShowGetRewardPopup(StrUtil::ToI2("ReceivedTheReward"), std::move(rewards), true,
                                 [this] { UpdateVariableUI(); });
}
