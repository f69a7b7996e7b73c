#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "presentation/hud/HudWidget.h"
#include "presentation/popups/UIPopups.h"

namespace {

constexpr float FLASH = 0.25f;
constexpr float FLASH_SECONDS = 1;
constexpr float FLASH_PERIOD = 3;

AdsBuffData& Buffs() {
    return DataMgr::Instance().Additional->AdsBuff;
}

/// The HUD's boost button. The icons of running boosts glint on it, and a dot tells that none is left.
class BtnShowAdsBuffPopup final : public HudWidget {
    void Bind(Binder& bind) override {
        BIND(img_buffs, _imgNotice);
        BIND_HANDLER(OnClickBtn);
    }

    void OnLoadCompleteEvent() override {
        Buffs().OnBuffEnd.Add(this, &BtnShowAdsBuffPopup::CheckImg);
        CheckImg();
        _bNoticeOff = true;
        _bCalledLoadComplete = true;
    }

    void OnEnable() override {
        if (!_bCalledLoadComplete) return;
        cor_flash.Stop();
        CheckImg();
    }

    // By the button's own state: a popup at start-up hides the HUD bars, and the dot must be there when they return.
    void CheckImg() {
        if (!GetNode().IsActiveSelf()) return;
        for (const eAdsBuff buff : EnumValues<eAdsBuff>()) img_buffs[ToInt(buff)]->SetActive(Buffs().IsBuffOn(buff));
        if (Buffs().IsAnyBuffOn()) {
            _bNoticeOff = false;
            _imgNotice->SetActive(false);
            if (!cor_flash) Restart(cor_flash, Flash());
        } else {
            cor_flash.Stop();
            if (!_bNoticeOff) _imgNotice->SetActive(true);
        }
    }

    Routine Flash() {
        while (true) {
            for (Image* icon : img_buffs) {
                Tween::Value(*icon, 0, FLASH, FLASH_SECONDS, [icon](float flash) {
                    icon->Flash = flash;
                }).Loops(2, eLoop::Yoyo);
            }
            co_await Seconds(FLASH_PERIOD);
        }
    }

    void OnClickBtn() {
        UIPopups::ShowAdsBuffPopup();
        if (!_imgNotice->IsActiveSelf()) return;
        _bNoticeOff = true;
        _imgNotice->SetActive(false);
    }

    std::array<Image*, ToInt(eAdsBuff::Max)> img_buffs{};
    Node* _imgNotice{};
    TaskHandle cor_flash;
    bool _bNoticeOff = false;
    bool _bCalledLoadComplete = false;
};

}  // namespace

REGISTER_COMPONENT(BtnShowAdsBuffPopup);
