/*
 * Lists every track and keeps the rows in step with the music. The rows are spawned on the first
 * showing and reused afterwards; while the popup is shown, a change of track repaints them all.
 */
#include "management/facilities/BGMListPopup.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "management/facilities/BGMListPopupItem.h"
#include "model/facilities/BGMListData.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"

REGISTER_COMPONENT(BGMListPopup);

void UIPopups::ShowBGMListPopup() {
    Show<BGMListPopup>();
}

void BGMListPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(_template, rt_parent);
}

void BGMListPopup::OnShown() {
    Popup::OnShown();
    if (_items.empty()) {
        for (const eBGM bgm : EnumValues<eBGM>()) {
            _items.push_back(&_template->Spawn<BGMListPopupItem>(*rt_parent));
            _items.back()->Init(bgm);
        }
    }
    // Changes made while the popup was hidden went unheard, so the rows are repainted before
    // listening resumes.
    OnBGMChange();
    SoundMgr::Instance().OnBGMChange.AddOnce(this, &BGMListPopup::OnBGMChange);
}

void BGMListPopup::OnHidden() {
    Popup::OnHidden();
    SoundMgr::Instance().OnBGMChange.RemoveAll(this);
}

void BGMListPopup::OnBGMChange() {
    for (BGMListPopupItem* item : _items) item->UpdateUI();
}
