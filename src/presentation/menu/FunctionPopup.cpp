/*
 * Shows the menu and runs its cloud save. While shown it listens for the first popup and for a
 * mini-game, either of which closes it. The save's callbacks don't depend on the menu, as they
 * hold only a handle to the spinner.
 */
#include "engine/scene/Binder.h"
#include "foundation/text/StrUtil.h"
#include "model/account/AccountMgr.h"
#include "model/save/DataMgr.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

/// The menu. All its entries but the cloud save are shortcuts.
class FunctionPopup final : public Popup {
    void Bind(Binder& bind) override {
        Popup::Bind(bind);
        BIND(_cloudSaving);
        BIND_HANDLER(OnClickCloudSave);
    }

    // The menu gives way to the first popup and to a mini-game.
    void OnShown() override {
        Popup::OnShown();
        PopupMgr::Instance().OnAddFirstPopupEvent.Add(this, &FunctionPopup::RemovePopup);
        if (MiniGameLink* games = MiniGameLink::Find()) games->OnPlayMiniGame.Add(this, &FunctionPopup::RemovePopup);
    }

    void OnHidden() override {
        // Undoes what OnShown added, or a hidden menu would still answer both events.
        PopupMgr::Instance().OnAddFirstPopupEvent.RemoveAll(this);
        if (MiniGameLink* games = MiniGameLink::Find()) games->OnPlayMiniGame.RemoveAll(this);
        Popup::OnHidden();
    }

    void OnClickCloudSave() {
        // The spinner doubles as the busy flag, so a second press during a save does nothing.
        if (_cloudSaving->IsActiveSelf()) return;
        if (!AccountMgr::Instance().HasCloudSaves())
            return UIMessages::ShowDefaultMessage(StrUtil::ToI2("PleaseCheckLogin"));
        _cloudSaving->SetActive(true);
        const auto free = [spinner = Handle(_cloudSaving)] {
            if (spinner) spinner->SetActive(false);
        };
        // Stops the spinner and then reports the save; the other callback, free alone, stops it
        // without a word.
        const auto saved = [free] {
            free();
            UIMessages::ShowDefaultMessage(StrUtil::ToI2("SaveDataToCloud"));
        };
        DataMgr::Instance().FirebaseSave(saved, free);
    }

    Node* _cloudSaving{};
};

REGISTER_COMPONENT(FunctionPopup);

void UIPopups::ShowFunctionPopup() {
    Show<FunctionPopup>();
}
