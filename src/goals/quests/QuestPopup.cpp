/*
 * Switches between the daily quests and the achievements in one popup. ShowContent marks the tab,
 * shows its panel and hides the other, then initializes the shown one; opening the popup goes
 * through the same path with the daily tab.
 */
#include "engine/scene/Binder.h"
#include "goals/quests/QuestPopupAchievementPanel.h"
#include "goals/quests/QuestPopupDailyPanel.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/TabBtn.h"
#include "presentation/popups/UIPopups.h"

/// The daily quests and the achievements, on two tabs.
class QuestPopup final : public Popup {
public:
    static constexpr int DAILY_TAB = 0;

    // Also the handler of the tab buttons. An index other than 0 means the achievements.
    void ShowContent(int idx) {
        const bool bDaily = idx == DAILY_TAB;
        tabBtn_dailyQuest->SetSelected(bDaily);
        tabBtn_achievement->SetSelected(!bDaily);
        _dailyPanel->SetActive(bDaily);
        _achievementPanel->SetActive(!bDaily);
        // Runs at each switch, after the panel is active. The panels make their rows once, so a
        // repeated Init mainly sets the scroll position and, for the daily page, refreshes it.
        bDaily ? _dailyPanel->Init() : _achievementPanel->Init();
    }

private:
    void Bind(Binder& bind) override {
        Popup::Bind(bind);
        BIND(_dailyPanel, _achievementPanel, tabBtn_dailyQuest, tabBtn_achievement);
        BIND_HANDLER(ShowContent);
    }

    QuestPopupDailyPanel* _dailyPanel{};
    QuestPopupAchievementPanel* _achievementPanel{};
    TabBtn* tabBtn_dailyQuest{};
    TabBtn* tabBtn_achievement{};
};

REGISTER_COMPONENT(QuestPopup);

void UIPopups::ShowQuestPopup() {
    Show<QuestPopup>([](QuestPopup& popup) { popup.ShowContent(QuestPopup::DAILY_TAB); });
}
