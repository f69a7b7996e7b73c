#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Button;
class Text;

/// One of a character's four stories: shut, with its reward waiting, or read.
class StoryButton final : public Component {
public:
    Event<> OnClickStory;

    void Show(int idx, bool isOpen, bool isRewardWaiting);
    /// The gems fly from the button.
    void PayReward() const;

private:
    void Bind(Binder& bind) override;
    void OnDisable() override { seq_reward.Kill(); }
    void OnClick() { OnClickStory.Raise(); }

    Button* btn_story{};
    Text* txt_level{};
    Node* _reward{};
    Node* _imgDot{};
    Tween seq_reward;
};
