/*
 * Gives quest rows their shared drawing and their link to the quest data. Follow stores the quest,
 * OnEnable subscribes to its changes and redraws, and OnDisable unsubscribes, so a hidden row does
 * no work. Derived rows choose the state and pay the reward.
 */
#include "goals/quests/QuestRow.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/quests/QuestItemData.h"
#include "model/town/TownTexts.h"

namespace {
constexpr Color DONE_PAPER{0.85f, 0.85f, 0.85f, 1};
constexpr Color COUNTING_FILL{0.62f, 0.82f, 0.85f, 1};
constexpr Color FULL_FILL{0.7f, 0.93f, 0.42f, 1};
}  // namespace

void QuestRow::Bind(Binder& bind) {
    BIND(txt_description, slider_progress, txt_progress, txt_reward, btn_reward, fill, _pad);
    bind.ByClass(img_BG);
    BIND_HANDLER(OnClickGetReward);
}

void QuestRow::Follow(QuestItemData& quest) {
    _quest = &quest;
    // An active row has already been enabled, perhaps without a quest, so the subscription and
    // first redraw are made up for here.
    if (IsActive()) OnEnable();
}

void QuestRow::OnEnable() {
    // A row can be enabled before Follow has given it a quest.
    if (!_quest) return;
    _quest->OnUpdateValue.AddOnce(this, &QuestRow::UpdateVariableUI);
    UpdateVariableUI();
}

void QuestRow::OnDisable() {
    if (_quest) _quest->OnUpdateValue.RemoveAll(this);
}

void QuestRow::ShowState(eState state) {
    const bool bReady = state == eState::Ready;
    const bool bDone = state == eState::Done || state == eState::Capped;
    img_BG->SetSprite(bReady ? "theme/card-ready" : "theme/card");
    img_BG->Tint = bDone ? DONE_PAPER : WHITE;
    fill->Tint = state == eState::Counting ? COUNTING_FILL : FULL_FILL;
    // The pad stays for Capped but goes for Done, although both hide the button.
    _pad->SetActive(bReady || state == eState::Capped);
    btn_reward->SetActive(!bDone);
    btn_reward->SetInteractable(bReady);
}

void QuestRow::ShowProgress(std::int64_t before) {
    // With `before` 10, a need of 5 and progress of 3, the texts say 13 out of 15 while the bar
    // stands at 3 / 5 = 0.6.
    const std::int64_t need = before + _quest->NeedCount;
    txt_description->SetText(StrUtil::GetQuestDescription(_quest->QuestType, need));
    txt_progress->SetText(StrUtil::OutOf(before + _quest->ProgressCount, need));
    slider_progress->SetValue(static_cast<float>(_quest->ProgressCount) / static_cast<float>(_quest->NeedCount));
}

Vec2 QuestRow::ButtonPosition() const {
    return btn_reward->GetNode().WorldPosition();
}
