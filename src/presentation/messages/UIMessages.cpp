/*
 * Feeds two views: a toast for plain texts and the visitors' news, and a banner for level-ups.
 * Both kinds of toast share one view, so _bShowingNews records which wrote last, and the first
 * popup to open hides the toast only if it was news.
 */
#include "presentation/messages/UIMessages.h"

#include <fmt/format.h>

#include "engine/scene/Binder.h"
#include "foundation/text/StrUtil.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/StallData.h"
#include "model/save/DataMgr.h"
#include "model/stores/StoreTypeData.h"
#include "model/town/InGameData.h"
#include "presentation/messages/DefaultMessage.h"
#include "presentation/messages/LevelUpMessage.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(UIMessages);

namespace {

constexpr std::string_view NAME_COLOR = "#EAB03D";
constexpr std::string_view LEVEL_COLOR = "#43F3F8";
constexpr double NEWS_RECHECK_SECONDS = 0.5;

}  // namespace

void UIMessages::Bind(Binder& bind) {
    BIND(_defaultMessasge, _levelUpMessage);
}

void UIMessages::Init() {
    DataMgr::Instance().InGame->Customers->OnMessage.Add(this, &UIMessages::OnNews);
    PopupMgr::Instance().OnAddFirstPopupEvent.Add(this, [this] {
        if (_bShowingNews) _defaultMessasge->SetActive(false);
    });
}

void UIMessages::OnNews(const std::string& str, float duration, float delay) {
    // A new town's first customer unlocks at load, and the news would lie across the intro.
    if (DataMgr::Instance().InGame->TutorialStep > 0) Run(ShowNews(str, duration, delay));
}

// Each piece of news waits in a routine of its own, so several may be pending, and a later one to
// get through replaces the one on show. The delay comes first and is thus the least wait: with a
// popup open it grows by half-second steps.
Routine UIMessages::ShowNews(std::string str, float duration, float delay) {
    co_await Seconds(delay);
    // News of the visitors is nothing the player asked for: it waits for the popups, so as not to cover them, and
    // gives way to the next one that opens.
    while (!UIPopups::Instance().IsShowablePopup()) co_await Seconds(NEWS_RECHECK_SECONDS);
    _defaultMessasge->SetMessage(str, duration);
    _bShowingNews = true;
}

void UIMessages::ShowFSLevelUpMessage(const FloorStoreData& data, int addLv, float duration) {
    Instance().ShowLevelUp(data.ParentSite.SiteName() + " " + data.FloorName(), data.StoreLevel, addLv, duration);
}

void UIMessages::ShowStallLevelUpMessage(const StallData& data, int addLv, float duration) {
    Instance().ShowLevelUp(data.Name(), data.Level, addLv, duration);
}

void UIMessages::ShowStoreTypeLevelUpMessage(const StoreTypeData& data, int addLv, float duration) {
    Instance().ShowLevelUp(data.Name(), static_cast<int>(data.UpgradeLevel), addLv, duration);
}

void UIMessages::ShowDefaultMessage(std::string str, float duration, float delay) {
    UIMessages& layer = Instance();
    layer.After(delay, [&layer, str = std::move(str), duration] {
        layer._defaultMessasge->SetMessage(str, duration);
        // Cleared when the toast shows and not when it is asked for, since news may still be up
        // during the delay.
        layer._bShowingNews = false;
    });
}

bool UIMessages::IsShowingDefaultMessage() {
    return Instance()._defaultMessasge->IsActive();
}

void UIMessages::ShowLevelUp(const std::string& name, int level, int addLv, float duration) {
    // For level 12 with addLv 3 the banner says LEVEL 3 UP! and 9 → 12; for addLv 1 the cheer
    // leaves the number out.
    const std::string cheer = addLv == 1 ? " LEVEL UP!" : fmt::format(" LEVEL {} UP!", addLv);
    _levelUpMessage->SetMessage(fmt::format("{}{}\n{} → {}", StrUtil::GetColorStr(NAME_COLOR, name), cheer,
                                            level - addLv, StrUtil::GetColorStr(LEVEL_COLOR, std::to_string(level))),
                                duration);
}

bool Util::IsBackgroundShowable() {
    // TipMessage asks this before it presents a hint; a toast on show counts as in the way, so a
    // hint doesn't start beside one.
    return UIPopups::Instance().IsShowablePopup() && !UIMessages::IsShowingDefaultMessage() &&
           DataMgr::Instance().InGame->IsTutorialClear();
}
