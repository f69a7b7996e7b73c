#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "model/quests/DailyQuestData.h"

class Button;
class Image;
class PunchScale;
class Slider;
class Text;
class UITweenScale;

/// The present for claiming all of the day's quests. What it held shows only once it has been opened.
class DailyQuestBonus final : public Component {
public:
    void UpdateVariableUI();

private:
    void Bind(Binder& bind) override;
    void ShowRewards();
    void SetAttention(bool on);
    void OnClickGetReward();

    Node* _opend{};
    PunchScale* img_dailyQuestBonus{};
    Node* img_bonus{};
    Node* _particle{};
    Slider* slider_dailyProgress{};
    Text* txt_progress{};
    Button* btn_getReward{};
    std::array<Image*, DailyQuestData::BONUS_CNT> img_rewards{};
    std::array<Text*, DailyQuestData::BONUS_CNT> txt_rewards{};
    UITweenScale* _imgStamp{};
    Tween _seq;
};
