/*
 * Serves as the guest's request or as the game's result, depending on the mode given to Init. A
 * result draws its rewards, shows them, pays and saves at once, while the visible effects of the
 * payment are held until OnHidden releases them. Accepting a request starts the game; closing the
 * popup in other ways sends the guest off.
 */
#include "minigames/moles/WhackAMolePopup.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "minigames/framework/MiniGameMgr.h"
#include "minigames/framework/Prizes.h"
#include "model/save/DataMgr.h"
#include "model/wealth/RewardFormula.h"
#include "model/wealth/WealthData.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/flights/RewardItem.h"
#include "presentation/popups/UIPopups.h"
#include "town/customers/CustomerController.h"
#include "town/guests/Guest.h"

REGISTER_COMPONENT(WhackAMolePopup);

void UIPopups::ShowWhackAMolePopup(int idx, bool overlap) {
    Show<WhackAMolePopup>([idx](WhackAMolePopup& popup) { popup.Init(idx); }, overlap);
}

void WhackAMolePopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(_request, _success, _failed, _successRewards, _failReward);
    BIND_HANDLER(OnClickAccept);
}

void WhackAMolePopup::Init(int mode) {
    _openIdx = mode;
    _bAcceptRequest = false;
    _request->SetActive(mode == REQUEST);
    _success->SetActive(mode == SUCCESS);
    _failed->SetActive(mode == FAILURE);
    if (mode == REQUEST) return;
    UIPopups::Instance().ShowTimerClose(*this);
    // Must come before the payment: these fill _rewards, which Pay reads.
    mode == SUCCESS ? ShowSuccess() : ShowFailure();
    // Paid as they are shown, so that a kill keeps them; their coins fly when the popup closes.
    GoUpWealthEffect::Instance().Hold(_shows, [this] { Pay(); });
    DataMgr::Instance().BothSave();
}

void WhackAMolePopup::ShowFailure() {
    _rewards = RewardFormula::GetRandomAssetGroup1(1, false, Util::WHACKAMOLE_FAIL);
    _failReward->SetInfo(_rewards.at(0));
    _failReward->GetNode().Scale = Vec2{0.8f};
    Tween::Scale(_failReward->GetNode(), 1, 0.5f).Ease(eEase::OutCubic);
}

void WhackAMolePopup::ShowSuccess() {
    _rewards =
        RewardFormula::GetRandomAssetGroup1(static_cast<int>(_successRewards.size()), true, Util::WHACKAMOLE_SUCCESS);
    for (size_t i = 0; i < _rewards.size(); ++i) {
        RewardItem& item = *_successRewards[i];
        item.SetInfo(_rewards[i]);
        // Only the first item starts visible, and each one switches on the next as it finishes
        // growing. Item 1 is due to grow from 0.3 to 0.7 seconds and is switched on at 0.4, when
        // item 0 is done.
        item.SetActive(i == 0);
        item.GetNode().Scale = Vec2{0};
        Tween::Scale(item.GetNode(), 1, 0.4f).Ease(eEase::OutCubic).Delay(0.3f * float(i)).OnComplete([this, i] {
            if (i + 1 < _successRewards.size()) _successRewards[i + 1]->SetActive(true);
        });
    }
}

void WhackAMolePopup::OnClickAccept() {
    // Set before the popup is removed, because OnHidden reads it to keep the guest in place for
    // the game.
    _bAcceptRequest = true;
    MiniGameMgr::Instance().SetOnPlayingMiniGame();
    RemovePopup();
    MiniGameMgr::Instance().ShowWhackAMole();
}

void WhackAMolePopup::OnHidden() {
    Popup::OnHidden();
    // First, because closing the game may open an announcement with a countdown of its own.
    UIPopups::Instance().CloseTimerClose(*this);
    if (_bAcceptRequest) return;
    if (_openIdx != REQUEST) {
        GoUpWealthEffect::Instance().Release(_shows);
        MiniGameMgr::Instance().CloseMiniGame();
        DataMgr::Instance().BothSave();
    }
    // Reached after a result and after a declined request. The declined one skips the block above,
    // as no game was begun that would need closing.
    CustomerController::Instance().GetGuest(eGuest::GuestWhackAMole).OnLeaveSite(true);
}

void WhackAMolePopup::Pay() const {
    // Rewards and shown items are paired by position: on success i steps along _successRewards,
    // while a failure has a single reward and a single item.
    for (size_t i = 0; const RewardItemInfo& reward : _rewards) {
        const RewardItem& item = _openIdx == SUCCESS ? *_successRewards[i++] : *_failReward;
        // This relies on the order of eAsset: types from StaffFood1 upward are added straight to
        // the wealth data, and those before it go through Prizes.
        if (reward.AssetType >= eAsset::StaffFood1) {
            DataMgr::Instance().Wealth->AddItem(reward.AssetType, reward.CountOrValue.ToInt());
        } else {
            Prizes::Grant(reward, item.GetNode().WorldPosition(), _openIdx == SUCCESS ? 5 : 3);
        }
    }
}
