/*
 * Shows the state of the prep record and of the food store, and offers an ad for another chance.
 * UpdateUI redraws from the saved data whenever the game asks, while the recharge clock also
 * refreshes itself through a time event for as long as the display is enabled. Progress is not
 * kept here but passed in with each tap. A finished ad changes the record and then raises
 * OnRefilled, which leads back to a redraw.
 */
#include "minigames/prep/UIPrepIngredientsGame.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/TimeMgr.h"
#include "minigames/prep/FoodStoragePopup.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(UIPrepIngredientsGame);

// Returns a reference into the save data, so a change made through it is a change to the save.
PrepIngredientsGameData& PrepRecord() {
    return DataMgr::Instance().InGame->Facility->PrepIngredientsGame;
}

void UIPrepIngredientsGame::Bind(Binder& bind) {
    BIND(img_chances, _noneChanceObj, btn_chargeEnergyShowAds, txt_remainingTime);
    BIND(btn_foodStorage, txt_foodStorageCnt, img_fill, txt_progress);
    BIND_HANDLER(OnClickShowStoragePopup);
    BIND_HANDLER(OnClickChargeEnergyShowAds);
    bind.ByClass(_foodStoragePopup);
    // Lets the popup hide the button while it is open.
    _foodStoragePopup->StorageButton = btn_foodStorage;
}

void UIPrepIngredientsGame::OnEnable() {
    // Paired with the removal in OnDisable; otherwise handlers would pile up with each showing.
    TimeMgr::Instance().UpdateCurrentTimePerSec.Add(this, &UIPrepIngredientsGame::SetRemainingTimeTxt);
}

void UIPrepIngredientsGame::OnDisable() {
    TimeMgr::Instance().UpdateCurrentTimePerSec.RemoveAll(this);
}

void UIPrepIngredientsGame::UpdateUI() {
    const PrepIngredientsGameData& data = PrepRecord();
    // With 2 chances the icons 0 and 1 are on and the rest off.
    for (int i = 0; Node * chance : img_chances) chance->SetActive(i++ < data.GameChance);
    _noneChanceObj->SetActive(data.GameChance == 0);
    btn_chargeEnergyShowAds->SetActive(data.DailyChargeAdsCnt > 0);
    txt_foodStorageCnt->SetText(fmt::format("x{}", DataMgr::Instance().Wealth->TotalFoodStock()));
    SetRemainingTimeTxt();
}

void UIPrepIngredientsGame::SetRemainingTimeTxt() {
    // Nothing is on its way at the cap: what was gathered toward the next chance waits until one is used.
    const PrepIngredientsGameData& data = PrepRecord();
    const TimeSpan left = data.IsGameChanceMax() ? TimeSpan{} : data.RemainingRechargeTime();
    for (Text* text : txt_remainingTime) text->SetText(left.ToClock());
}

void UIPrepIngredientsGame::SetProgressUI(int touchedCnt, int total) {
    // The total must be above zero. 2 of 7 taps fill 0.2857 of the bar and read as 29%.
    img_fill->FillAmount = static_cast<float>(touchedCnt) / static_cast<float>(total);
    txt_progress->SetText(fmt::format("{}%", std::lround(img_fill->FillAmount * 100)));
    // Only a full bar goes on to the bounce and the turn, which goes left or right at random.
    if (touchedCnt != total) return;
    const float degrees = Random::Range(7.f, 10.f);
    Tween::PunchScale(txt_progress->GetNode(), Vec2{0.3f}, 0.7f, 3);
    Tween::PunchRotation(txt_progress->GetNode(), Random::Range(0, 2) == 0 ? degrees : -degrees, 0.3f, 5);
}

void UIPrepIngredientsGame::DoPunchScaleStorageBtn() {
    Tween::PunchScale(*btn_foodStorage, Vec2{0.1f}, 0.3f, 5);
}

void UIPrepIngredientsGame::OnClickShowStoragePopup() {
    PopupMgr::Instance().AddPopup(*_foodStoragePopup);
}

void UIPrepIngredientsGame::OnClickChargeEnergyShowAds() {
    // The button is hidden only when UpdateUI runs, so the count is tested again at the click.
    if (PrepRecord().DailyChargeAdsCnt <= 0) return;
    UIPopups::ShowAdsYesNoPopup(StrUtil::ToI2("PrepIngredientsAdsDes"), [this] {
        btn_chargeEnergyShowAds->OnClick(eAdsList::PrepIngredientsChargeEnergy, [this] {
            // The charge goes before the event, because the listener redraws from the record and
            // may start a food with the new chance.
            PrepRecord().OnChargeEnergyWithAds();
            OnRefilled.Raise();
        });
    });
}
