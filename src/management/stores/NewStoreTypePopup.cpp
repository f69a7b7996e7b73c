/*
 * Announces an opened store type with its picture and name, a springy stretch and a fading flash.
 * Bind subscribes the opener to OnNewStoreType, so from then on each such event shows the popup
 * and passes the type to SetStoreType. OnHidden closes the timer and stops both tweens that
 * OnShown started.
 */
#include "management/stores/NewStoreTypePopup.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "model/save/DataMgr.h"
#include "model/stores/StoreType.h"
#include "model/stores/StoreTypesData.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(NewStoreTypePopup);

namespace {

constexpr Vec2 SQUEEZED{0.2f, 1};
constexpr float STRETCH_SECONDS = 1;
constexpr float FLASH = 0.8f;
constexpr float FLASH_LAST = 0.2f;
constexpr float FLASH_PER_SECOND = 0.8f;

}  // namespace

void UIPopups::ShowNewStoreTypePopup(eStoreType storeType) {
    ShowOver<NewStoreTypePopup>([storeType](NewStoreTypePopup& popup) { popup.SetStoreType(storeType); });
}

void NewStoreTypePopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(trs_storeTypeParent, img_storeType, txt_storeType);
    DataMgr::Instance().InGame->StoreTypes->OnNewStoreType.Add(this, &UIPopups::ShowNewStoreTypePopup);
}

void NewStoreTypePopup::SetStoreType(eStoreType storeType) {
    img_storeType->SetSprite(SiteSprite::GetStoreView(storeType));
    txt_storeType->SetText(StrUtil::GetStoreName(storeType) + " " + StrUtil::ToI2("Open"));
}

void NewStoreTypePopup::OnShown() {
    Popup::OnShown();
    SetBlockFlag(true);
    UIPopups::Instance().ShowTimerClose(*this);
    SoundMgr::Instance().PlayUISFX(eUISFX::NewStoreType);
    // Reset on every showing, since the last one left the scale at or near 1. Only the width
    // starts small, and OutElastic carries it past 1 before it settles.
    trs_storeTypeParent->Scale = SQUEEZED;
    Tween::Scale(*trs_storeTypeParent, 1.f, STRETCH_SECONDS).Ease(eEase::OutElastic);
    // The length comes from the speed: (0.8 - 0.2) / 0.8 = 0.75 seconds, so the flash settles
    // before the one-second stretch ends.
    Tween::Value(*img_storeType, FLASH, FLASH_LAST, (FLASH - FLASH_LAST) / FLASH_PER_SECOND, [this](float flash) {
        img_storeType->Flash = flash;
    }).Ease(eEase::Linear);
}

void NewStoreTypePopup::OnHidden() {
    Popup::OnHidden();
    UIPopups::Instance().CloseTimerClose(*this);
    // The popup may close before the tweens end, and the flash callback would go on writing
    // through this popup.
    Tween::Kill(*trs_storeTypeParent);
    Tween::Kill(*img_storeType);
}
