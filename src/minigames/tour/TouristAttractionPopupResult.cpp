/*
 * Pays out an ended tour and animates what the customer gained. Init shows the packed items, notes
 * the experience before the payment, then pays through FinishTourist. ShowGain fills the bar from
 * the old numbers to those that the customer holds afterwards. The back button stays locked until
 * the last item has popped up.
 */
#include "minigames/tour/TouristAttractionPopupResult.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/tour/TourItems.h"
#include "minigames/tour/TouristItemIcon.h"
#include "model/customers/CustomersData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(TouristAttractionPopupResult);

void TouristAttractionPopupResult::Bind(Binder& bind) {
    BIND(img_customer, img_heart, txt_intimacyLevel, txt_intimacyExp, slider_intimacyExp, _itemsParent, _rewardItems);
}

void TouristAttractionPopupResult::Init() {
    const eCustomer customer = TourRecord().TouristInfo1.CustomerType;
    _customerData = &DataMgr::Instance().InGame->Customers->GetCustomer(customer);
    img_customer->SetSprite(CharacterSprite::GetCustomerSprite(customer));
    txt_intimacyLevel->SetText(_customerData->IntimacyLevelStr());
    // Comes before FinishTourist, so that the items are read while the record still stands as the
    // tour left it.
    ShowRewardItem();

    // Both are read before the payment, because the bar must start from the old state.
    const auto from = static_cast<float>(_customerData->IntimacyRemainingExp);
    const auto need = static_cast<float>(_customerData->CurrentNeedLvUpExp());
    const auto addExp = static_cast<float>(TourRecord().FinishTourist());
    // Reaching the need exactly counts as a level up: 8 of 10 points with a gain of 2 gives 2 <=
    // 2.
    Run(ShowGain(from, need, need - from <= addExp));
    SoundMgr::Instance().PlaySFX(eSFX::TouristResult);
}

void TouristAttractionPopupResult::ShowRewardItem() {
    // Spacing by the number of items shown, where fewer items mostly sit further apart: 150 for
    // two, 60 for four. The extra entry makes a full count a valid index.
    constexpr std::array<float, TouristInfoData::MAX_ITEM_CNT + 1> GAPS{0, 40, 150, 100, 60, 40};
    const std::vector<eTouristItem>& items = TourRecord().TouristInfo1.TouristItem;
    const size_t count = std::min(items.size(), _rewardItems.size());
    PopupMgr::Instance().SetPossibleClickBackBtn(count == 0);
    _itemsParent->SetActive(count > 0);
    _itemsParent->Layout.Gap.x = GAPS[count];

    for (TouristItemIcon* item : _rewardItems) item->SetActive(false);
    for (size_t i = 0; i < count; ++i) {
        const Action freeBackKey = [this] {
            // The panel may have closed before the last item is up, and then the button is left as
            // it is.
            if (IsActive()) PopupMgr::Instance().SetPossibleClickBackBtn(true);
        };
        _rewardItems[i]->Show(items[i], 0.3f * static_cast<float>(i), i + 1 == count ? freeBackKey : Action());
    }
}

Routine TouristAttractionPopupResult::ShowGain(float from, float need, bool levelsUp) {
    // The old level is filled to its end first, then the bar starts at 0 against the new need.
    // From 8 of 10, with 3 points left after the payment, it runs 8 to 10 and then 0 to 3.
    if (levelsUp) {
        co_await FillBar(from, need, need);
        from = 0;
        need = static_cast<float>(_customerData->CurrentNeedLvUpExp());
        txt_intimacyLevel->SetText(_customerData->IntimacyLevelStr());
        img_heart->Scale = Vec2{1};
        Tween::Scale(*img_heart, 1.2f, 0.3f).Ease(eEase::OutBack).Loops(2, eLoop::Yoyo);
    }
    // A need of 0 leaves nothing to fill, so the bar rests at 0.
    co_await FillBar(from, need > 0 ? static_cast<float>(_customerData->IntimacyRemainingExp) : 0, need);
}

Routine TouristAttractionPopupResult::FillBar(float from, float to, float need) {
    constexpr float EXP_PER_SECOND = 5;
    for (float exp = from; exp < to; exp += EXP_PER_SECOND * DeltaTime()) {
        SetExp(exp, need);
        co_await NextFrame();
    }
    // The loop stops short of the goal, so the exact value is set here; it also covers a goal that
    // is not above the start.
    SetExp(to, need);
}

void TouristAttractionPopupResult::SetExp(float exp, float need) {
    slider_intimacyExp->SetValue(need > 0 ? exp / need : 0);
    txt_intimacyExp->SetText(_customerData->IsMaxLevel() ? "MAX" : std::to_string(static_cast<int>(exp)));
}
