#include "management/floors/BtnFastLevelUp.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/text/StrUtil.h"
#include "management/floors/BulkLevelUp.h"
#include "model/facilities/FacilitiesData.h"
#include "model/facilities/StallData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/stores/FloorStoreData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/hud/HudWidget.h"
#include "presentation/sprites/SpriteMgr.h"
#include "presentation/widgets/PriceTag.h"
#include "town/touting/BtnTout.h"

namespace {

constexpr float PUNCH = 1.05f;
constexpr float HAND_DELAY = 0.5f;
/// The hand points at the button until the first store is past this level.
constexpr int LAST_HINTED_LEVEL = 4;

/// Of two that cost the same, the earlier stays.
template <class Target>
void KeepCheaper(Target*& best, Target& candidate) {
    if (candidate.IsBuilt() && (!best || candidate.LevelUpCost < best->LevelUpCost)) best = &candidate;
}

/// The button is a held button first, so this stands in for it among the HUD's widgets.
class FastLevelUpStarter final : public HudWidget {
    void OnLoadCompleteEvent() override { BtnFastLevelUp::Instance().OnLoadCompleteEvent(); }
};

}  // namespace

REGISTER_COMPONENT(BtnFastLevelUp);
REGISTER_COMPONENT(FastLevelUpStarter);

void BtnFastLevelUp::Bind(Binder& bind) {
    LevelUpButton::Bind(bind);
    BIND(btn_fastLevelUp, txt_floorName, txt_level, txt_levelUpCost, txt_placeNum, img_target, _hand);
}

void BtnFastLevelUp::OnLoadCompleteEvent() {
    UpdateMinCost();
    DataMgr::Instance().Wealth->OnUpdateCash.Add(this, &BtnFastLevelUp::CheckFastLevelUpBtn);
    DataMgr::Instance().InGame->OnFloorFinished.Add(this, &BtnFastLevelUp::UpdateMinCost);
    DataMgr::Instance().Additional->TownAbility.OnCostsLowered.Add(this, &BtnFastLevelUp::UpdateMinCost);
}

void BtnFastLevelUp::UpdateMinCost() {
    InGameData& town = *DataMgr::Instance().InGame;
    _fsData = nullptr;
    _stallData = nullptr;
    for (SiteData& site : town.Sites) {
        for (FloorStoreData& floor : site.Floors) KeepCheaper(_fsData, floor);
    }
    for (StallData& stall : town.Facility->Stalls) KeepCheaper(_stallData, stall);

    if (_fsData && _stallData && _stallData->LevelUpCost < _fsData->LevelUpCost) _fsData = nullptr;
    if (_fsData) _stallData = nullptr;
    if (_fsData || _stallData) ShowTarget();
    CheckFastLevelUpBtn();
}

void BtnFastLevelUp::ShowTarget() {
    if (_fsData) {
        txt_floorName->SetText(_fsData->FloorName());
        txt_level->SetText(fmt::format("Lv {}", _fsData->StoreLevel));
        txt_placeNum->SetText(std::to_string(_fsData->SiteIdx + 1));
        img_target->SetSprite(SiteSprite::GetStoreView(_fsData->StoreType));
    } else {
        txt_floorName->SetText(StrUtil::ToI2(EnumName(_stallData->Type) + "_FirstName"));
        txt_level->SetText(fmt::format("Lv {}", _stallData->Level));
        txt_placeNum->SetText(std::to_string(_stallData->Idx + 1));
        img_target->SetSprite(FacilitySprite::GetFacility(_stallData->Type));
    }
    txt_levelUpCost->SetText(PriceTag::Cash(LevelUpCost()));
}

BigValue BtnFastLevelUp::LevelUpCost() const {
    return _fsData ? _fsData->LevelUpCost : _stallData->LevelUpCost;
}

bool BtnFastLevelUp::CanPay() const {
    const DataMgr& data = DataMgr::Instance();
    return (_fsData || _stallData) && data.InGame->IsTutorialClear() && data.Wealth->IsEnoughCash(LevelUpCost());
}

void BtnFastLevelUp::CheckFastLevelUpBtn() {
    const bool shown = CanPay();
    btn_fastLevelUp->SetActive(shown);
    if (!shown) return;
    // A hand still set shows with the button again: the megaphone's goes in the same frame, not half a second later.
    if (_hand->IsActive()) BtnTout::Instance().GiveWayToHint();
    After(HAND_DELAY, [this] { CheckHand(); });
}

void BtnFastLevelUp::CheckHand() {
    const bool hinted = DataMgr::Instance().InGame->Sites[0].Floors[0].StoreLevel <= LAST_HINTED_LEVEL;
    _hand->SetActive(hinted);
    // One hand at a time, and this hint is the more pressing: the money for it is there now.
    if (hinted && _hand->IsActive()) BtnTout::Instance().GiveWayToHint();
}

void BtnFastLevelUp::LevelUp() {
    if (_fsData) {
        BulkLevelUp::Buy(*_fsData, true);
    } else {
        BulkLevelUp::Buy(*_stallData);
    }
    UpdateMinCost();
    Celebrate(PUNCH);
}
