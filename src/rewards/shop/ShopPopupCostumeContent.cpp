/*
 * Runs the costume draw from payment, by gems or an ad, to the chest animation and its results.
 * Draw makes and saves all picks before anything moves, so the coroutines only present what
 * _result holds. During the show the tabs and the closing of the shop are locked through _parent,
 * until the player confirms. OnContent has to come first, since it sets _parent, which Clean and
 * the draw use without a check.
 */
#include "rewards/shop/ShopPopupCostumeContent.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/FBAnalytics.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/TimeMgr.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "rewards/RequireNetwork.h"
#include "rewards/shop/ShopPopup.h"
#include "rewards/shop/ShopPopupCostumeContentGachaItem.h"

REGISTER_COMPONENT(ShopPopupCostumeContent);

namespace {

/// In place of a pick that finds every costume complete.
constexpr int EMPTY_PICK_GEMS = 100;
constexpr float SHAKE_SECONDS = 1;
constexpr float SHAKE_POWER = 20;
constexpr int FRAMES_PER_SHAKE = 3;
constexpr float SUSPENSE_SECONDS = 0.5f;
constexpr float ITEM_INTERVAL = 0.2f;
constexpr float ADMIRE_SECONDS = 2;

int AdDrawsLeft() {
    return DataMgr::Instance().Additional->DailyAdsCostumeRemainingGachaCnt;
}

}  // namespace

void ShopPopupCostumeContent::Bind(Binder& bind) {
    BIND(img_chest, _openEffect, _txtBtnObjs, btn_confirm, txt_adsCnt, txt_gemCost);
    BIND(_btnShowAds, btn_showAdsLock, btn_gacha, _gacha1Obj, _gacha3Objs);
    BIND_HANDLER(OnClickGachaWithGem);
    BIND_HANDLER(OnClickShowAds);
    BIND_HANDLER(OnClickConfirm);
    txt_gemCost->SetText(fmt::format("{} {}", StrUtil::GetIconText(eIconTxt::Gem), GEM_COST));
}

void ShopPopupCostumeContent::OnEnable() {
    DataMgr::Instance().Wealth->OnUpdateGem.Add(this, &ShopPopupCostumeContent::UpdateVariableUI);
    // The number of ad draws is a daily one, so a view left open over the reset has to be redrawn.
    TimeMgr::Instance().OnDailyReset.Add(this, &ShopPopupCostumeContent::UpdateVariableUI);
}

void ShopPopupCostumeContent::OnDisable() {
    DataMgr::Instance().Wealth->OnUpdateGem.RemoveAll(this);
    TimeMgr::Instance().OnDailyReset.RemoveAll(this);
}

void ShopPopupCostumeContent::OnContent(ShopPopup& parent) {
    _parent = &parent;
    Clean();
}

void ShopPopupCostumeContent::Clean() {
    _gacha1Obj->SetActive(false);
    for (auto* item : _gacha3Objs) item->SetActive(false);
    img_chest->SetSprite("shop/chest-locked");
    // A shake that was cut off can leave the chest away from its resting place.
    img_chest->GetNode().Position = {};
    _openEffect->SetActive(false);
    _txtBtnObjs->SetActive(true);
    btn_confirm->SetActive(false);
    // Lifts the lock on closing but not the one on the tabs, which OnClickConfirm lifts itself.
    _parent->OnSetBlindFlag(false);
    UpdateVariableUI();
}

void ShopPopupCostumeContent::UpdateVariableUI() {
    btn_gacha->SetInteractable(DataMgr::Instance().Wealth->IsEnoughGem(GEM_COST));
    _btnShowAds->SetActive(AdDrawsLeft() > 0);
    btn_showAdsLock->SetActive(AdDrawsLeft() <= 0);
    txt_adsCnt->SetText(fmt::format("{} / {}", StrUtil::GetColorStr("#7FFF6E", std::to_string(AdDrawsLeft())),
                                    AdditionalData::MAX_DAILY_COSTUME_GACHA));
}

// Asked before any payment, so that no gems or ad are spent when every costume is already
// complete.
bool ShopPopupCostumeContent::CheckCanDraw() {
    if (!RequireNetwork()) return false;
    if (!CostumeGacha::IsAnyLeft()) {
        UIMessages::ShowDefaultMessage(StrUtil::ToI2("AllUniformMaxDes"));
        return false;
    }
    return true;
}

void ShopPopupCostumeContent::OnClickGachaWithGem() {
    WealthData& wealth = *DataMgr::Instance().Wealth;
    if (!CheckCanDraw() || !wealth.IsEnoughGem(GEM_COST)) return;
    // Paid before Draw, so that the save made there covers both the price and the pieces.
    wealth.SubtractGem(GEM_COST);
    Draw(GEM_PICK_CNT);
    FBAnalytics::Send("Shop_Purchase_Costume_Gem");
}

void ShopPopupCostumeContent::OnClickShowAds() {
    if (!CheckCanDraw() || AdDrawsLeft() <= 0) return;
    UIPopups::ShowAdsYesNoPopup(StrUtil::ToI2("WatchAnAdGetUniform"),
                                [this] { _btnShowAds->OnClick(eAdsList::CostumeFree, [this] { OnWatchedAds(); }); });
}

void ShopPopupCostumeContent::OnWatchedAds() {
    // Recorded before Draw for the same reason as the gem payment: one save then covers the ad and
    // its pieces.
    DataMgr::Instance().Additional->OnWatchedAdsCostumeGacha();
    Draw(1);
}

void ShopPopupCostumeContent::Draw(int pickCnt) {
    // The size of this list later decides the layout, so nothing of an earlier draw may remain.
    _result.clear();
    for (int i = 0; i < pickCnt; ++i) {
        if (const auto result = CostumeGacha::Pick()) {
            _result.push_back(*result);
        } else {
            // Reached even though CheckCanDraw passed, when an earlier pick completes the last
            // costume. If that is the first pick of three, the other two give 100 gems each, 200
            // in all.
            Util::AddItemShowEffect(eAsset::Gem, EMPTY_PICK_GEMS, Util::ScreenMiddle(), 1);
        }
    }
    DataMgr::Instance().BothSave();
    // The pieces are added and saved by now, so an inactive view loses only the show. Going on
    // would set locks with no confirm button in sight to lift them.
    if (!IsActive()) return;
    OnGachaEvent();
    Run(ChestShake(SHAKE_SECONDS, SHAKE_POWER));
}

void ShopPopupCostumeContent::OnGachaEvent() {
    _txtBtnObjs->SetActive(false);
    _parent->SetClickAbleTab(false);
    _parent->OnSetBlindFlag(true);
}

Routine ShopPopupCostumeContent::ChestShake(float during, float power) {
    // With a skip ticket the ad's question closes after the draw has begun, and that frees the back key.
    co_await EndOfFrame();
    _parent->OnSetBlindFlag(true);

    Node& chest = img_chest->GetNode();
    // The length is measured in seconds and only the jumps in frames: at 60 frames a second, a
    // jump on every third frame makes about 20 in the one second.
    for (int frame = 0; during > 0; ++frame) {
        if (frame % FRAMES_PER_SHAKE == 0) chest.Position = Random::InsideUnitCircle() * power;
        co_await NextFrame();
        during -= DeltaTime();
    }
    // The last jump would otherwise leave the chest off its place while it opens.
    chest.Position = {};
    co_await Seconds(SUSPENSE_SECONDS);

    img_chest->SetSprite("shop/chest-open");
    _openEffect->SetActive(true);
    SoundMgr::Instance().PlayUISFX(eUISFX::CostumeChestOpen);
    co_await ShowResults();
    // Appears only after all results, so the player cannot reset the view while the coroutine is
    // still using it.
    btn_confirm->SetActive(true);
}

Routine ShopPopupCostumeContent::ShowResults() {
    for (size_t i = 0; i < _result.size(); ++i) {
        co_await Seconds(ITEM_INTERVAL);
        // Chosen by results, not by picks: one result takes the single slot, two take the first
        // two of the group, and none shows no item and leaves just the closing wait.
        auto* item = _result.size() == 1 ? _gacha1Obj : _gacha3Objs[i];
        item->ShowItem(img_chest->GetNode().WorldPosition(), _result[i]);
    }
    co_await Seconds(ADMIRE_SECONDS);
}

// Undoes OnGachaEvent in two parts: Clean brings back the buttons and allows closing, and the tabs
// are freed here.
void ShopPopupCostumeContent::OnClickConfirm() {
    Clean();
    _parent->SetClickAbleTab(true);
}
