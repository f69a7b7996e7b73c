/*
 * Shows a list of rewards as pooled rows under one parent, and runs a caller's action once the
 * popup is hidden. `UIPopups::ShowGetRewardPopup` opens it and fills it through `ShowItems`;
 * `OnHidden` gives the rows back, so the next showing starts with none.
 */
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "model/wealth/RewardItemInfo.h"
#include "presentation/flights/RewardItem.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/UIPopups.h"

/// Lists rewards that have been granted. Only its own button closes it.
class GetRewardPopup final : public Popup {
public:
    void ShowItems(std::string title, const std::vector<RewardItemInfo>& rewards, bool isShowFanfare,
                   Action disableEvent) {
        _fanfare->SetActive(isShowFanfare);
        txt_title->SetText(std::move(title));
        for (const RewardItemInfo& reward : rewards) _pool.Get().SetInfo(reward);
        // An empty action does not replace one that is still waiting.
        if (disableEvent) _disableEvent = std::move(disableEvent);
    }

private:
    void Bind(Binder& bind) override {
        Popup::Bind(bind);
        Prefab* _item{};
        Node* rt_itemParent{};
        BIND(_item, rt_itemParent, _fanfare, txt_title);
        _pool.Init(*_item, *rt_itemParent);
    }

    void OnShown() override {
        Popup::OnShown();
        SetBlockFlag(true);
    }

    void OnHidden() override {
        Popup::OnHidden();
        _pool.ReleaseAll();
        // The member is emptied before the action runs, so an action that shows this popup again
        // can store a new one without losing it.
        Invoke(std::exchange(_disableEvent, {}));
    }

    Node* _fanfare{};
    Text* txt_title{};
    ObjectPool<RewardItem> _pool;
    Action _disableEvent;
};

REGISTER_COMPONENT(GetRewardPopup);

void UIPopups::ShowGetRewardPopup(std::string title, std::vector<RewardItemInfo> items, bool isShowFanfare,
                                  Action disableEvent) {
    // Captured by copy, so the callback does not depend on these parameters outliving the call.
    ShowOver<GetRewardPopup>([=](auto& popup) { popup.ShowItems(title, items, isShowFanfare, disableEvent); });
}
