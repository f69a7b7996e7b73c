/*
 * Offers the rating popup as long as its reward has not been received. The click claims the
 * reward, opens the store address and then removes the popup.
 */
#include "engine/scene/Binder.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "platform/device/Device.h"
#include "platform/settings/Settings.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/UIPopups.h"

/// Asks for a rating, until one has been given.
class RatePopup final : public Popup {
    void Bind(Binder& bind) override {
        Popup::Bind(bind);
        BIND_HANDLER(OnClickRate);
    }

    void OnShown() override {
        Popup::OnShown();
        SetBlockFlag(true);
    }

    void OnClickRate() {
        DataMgr::Instance().Additional->OnGetRatePopupReward();
        Device::Instance().OpenAddress(Settings::Instance().StoreUrl);
        RemovePopup();
    }
};

REGISTER_COMPONENT(RatePopup);

void UIPopups::ShowRatePopup() {
    // The test is on the reward, not on a rating: once it is marked as received, this call does
    // nothing.
    if (!DataMgr::Instance().Additional->IsGetRatePopupReward) Show<RatePopup>();
}
