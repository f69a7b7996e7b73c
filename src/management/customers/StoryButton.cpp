/*
 * Shows one story's state on its button and passes clicks on to whoever listens to OnClickStory.
 * The owner decides the state and calls Show again whenever it changes.
 */
#include "management/customers/StoryButton.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/customers/Stories.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"
#include "presentation/flights/GoUpWealthEffect.h"

REGISTER_COMPONENT(StoryButton);

namespace {

constexpr int REWARD_GEMS = 10;

// One round lasts 1.8 seconds: 0.8 of movement, then a second of rest.
Tween Pulse(Node& node) {
    return Tween::Sequence(node)
        .Append(Tween::Scale(node, 0.97f, 0.2f))
        .Append(Tween::Scale(node, 1.1f, 0.3f))
        .Append(Tween::Scale(node, 1.f, 0.3f))
        .AppendInterval(1)
        .Loops(Tween::FOREVER);
}

}  // namespace

void StoryButton::Bind(Binder& bind) {
    BIND(btn_story, txt_level, _reward, _imgDot);
    BIND_HANDLER(OnClick);
}

void StoryButton::Show(int idx, bool isOpen, bool isRewardWaiting) {
    txt_level->SetText(StrUtil::GetIconText(eIconTxt::Heart) + std::to_string(StoryLevel(idx)));
    btn_story->SetInteractable(isOpen);
    // The dot marks an open story only once its reward is no longer waiting.
    _imgDot->SetActive(isOpen && !isRewardWaiting);
    _reward->SetActive(isRewardWaiting);
    // A pulse killed midway leaves the node at an odd size, so each call starts again from 1.
    _reward->Scale = Vec2{1};
    seq_reward.Kill();
    if (isRewardWaiting) seq_reward = Pulse(*_reward);
}

void StoryButton::PayReward() const {
    Util::AddItemShowEffect(eAsset::Gem, REWARD_GEMS, GetNode().WorldPosition(), WealthData::REWARD_ICON_CNT);
}
