#include "engine/scene/Binder.h"
#include "foundation/text/StrUtil.h"
#include "model/account/AccountMgr.h"
#include "model/save/DataMgr.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/UIPopups.h"

/// The menu. All its entries but the cloud save are shortcuts.
class FunctionPopup final : public Popup {
    void Bind(Binder& bind) override {
        Popup::Bind(bind);
        BIND(_cloudSaving);
        BIND_HANDLER(OnClickCloudSave);
    }

    void OnClickCloudSave() {
        if (_cloudSaving->IsActiveSelf()) return;
        if (!AccountMgr::Instance().HasCloudSaves())
            return UIMessages::ShowDefaultMessage(StrUtil::ToI2("PleaseCheckLogin"));
        _cloudSaving->SetActive(true);
        const auto free = [spinner = Handle(_cloudSaving)] {
            if (spinner) spinner->SetActive(false);
        };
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
