/*
 * Starts the HUD, popups, wealth flights and messages, passes on the end of loading, and lets one
 * event hide or show the SecretGroups. Init must run after the data that the layers read, such as
 * the wallet, exists.
 */
#include "presentation/hud/UIMgr.h"

#include "engine/scene/Node.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/hud/ScreenBlind.h"
#include "presentation/hud/UIMain.h"
#include "presentation/messages/TipMessage.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/UIPopups.h"

namespace {

/// Fades its node out, and lets touches through it, while the interface is hidden.
class SecretGroup final : public Component {
    void Bind(Binder&) override { UIMgr::Instance().OnShowUI.Add(this, &SecretGroup::Show); }

    void Show(bool shown) {
        // Only the look and the touches change: the node stays active, so what runs on it goes on.
        GetNode().Alpha = shown ? 1 : 0;
        GetNode().AllowsTouches = shown;
    }
};

}  // namespace

REGISTER_COMPONENT(UIMgr);
REGISTER_COMPONENT(ScreenBlind);
REGISTER_COMPONENT(SecretGroup);

void UIMgr::Init() {
    UIMain::Instance().Init();
    UIPopups::Instance().Init();
    GoUpWealthEffect::Instance().Init();
    UIMessages::Instance().Init();
}

void UIMgr::OnLoadCompleteEvent() {
    TipMessage::Instance().OnLoadCompleteEvent();
    UIMain::Instance().OnLoadCompleteEvent();
}
