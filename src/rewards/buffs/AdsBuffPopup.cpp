/*
 * Shows one boost as locked, on offer or running, and redraws it at every raise of the countdown
 * event while the card is enabled. A click passes the placement and a callback to the ad button,
 * and that callback ends in Start, which is also bound as a handler of its own. Start sets the
 * boost's time in the shared boost data and redraws. The card keeps no copy of the boost's state,
 * so each redraw reads it afresh from DataMgr.
 */
#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/TimeMgr.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/UIPopups.h"

namespace {

/// One boost's card: its offer, for an ad or in the tutorial for nothing, or else the time that it has left.
class AdsBuffCard final : public Component {
    void Bind(Binder& bind) override {
        if (!bind.Attribute("buff", _buff) || !bind.Attribute("placement", _placement))
            bind.Fail("needs a buff and a placement");
        BIND(btn_showAds, _freeOffer, txt_remainingTime, _lock);
        BIND_HANDLER(OnClickShowAds);
        BIND_HANDLER(Start);
    }

    // Draws at once, since the contents would otherwise stay out of date until the event is next
    // raised.
    void OnEnable() override {
        TimeMgr::Instance().DecreaseTimePerSec.Add(this, &AdsBuffCard::UpdateVariableUI);
        UpdateVariableUI();
    }

    void OnDisable() override { TimeMgr::Instance().DecreaseTimePerSec.RemoveAll(this); }

    void UpdateVariableUI() {
        const InGameData& town = *DataMgr::Instance().InGame;
        const AdsBuffData& buffs = DataMgr::Instance().Additional->AdsBuff;
        // The stall boost alone can be locked, until stall 0 is built.
        const bool bLocked = _buff == eAdsBuff::StallFee && !town.Facility->GetStall(0).IsBuilt();
        // The lock goes before all else, so exactly one of the four nodes is shown. An unlocked
        // boost that is not running, with the tutorial still open, shows only _freeOffer.
        const bool bOffered = !bLocked && !buffs.IsBuffOn(_buff);
        _lock->SetActive(bLocked);
        btn_showAds->SetActive(bOffered && town.IsTutorialClear());
        _freeOffer->SetActive(bOffered && !town.IsTutorialClear());
        txt_remainingTime->SetActive(!bLocked && !bOffered);

        const TimeSpan left = buffs.Remaining(_buff);
        txt_remainingTime->SetText(
            fmt::format("{}\n{:02}:{:02}", StrUtil::ToI2("RemainingTime"), left.Minutes(), left.Seconds()));
    }

    void OnClickShowAds() {
        btn_showAds->OnClick(_placement, [this] { Start(); });
    }

    void Start() {
        DataMgr::Instance().Additional->AdsBuff.SetTime(_buff);
        // Behind the boost's own countdown, so that the card never shows the second before.
        TimeMgr::Instance().DecreaseTimePerSec.RemoveAll(this);
        // An inactive card must not subscribe here, because its next OnEnable would then add the
        // same handler a second time.
        if (IsActive()) OnEnable();
    }

    eAdsBuff _buff{};
    eAdsList _placement{};
    BtnShowAds* btn_showAds{};
    Node* _freeOffer{};
    Text* txt_remainingTime{};
    Node* _lock{};
};

/// The three boosts that ads give.
class AdsBuffPopup final : public Popup {};

}  // namespace

REGISTER_COMPONENT(AdsBuffCard);
REGISTER_COMPONENT(AdsBuffPopup);

void UIPopups::ShowAdsBuffPopup() {
    Show<AdsBuffPopup>();
}
