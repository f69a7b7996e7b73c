#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

class Button;
class Image;
class QuestItemData;
class Slider;
class Text;

/// Base of the rows that show a quest's progress and pay its reward. It follows its quest while it is shown.
class QuestRow : public Component {
public:
    virtual void UpdateVariableUI() = 0;

protected:
    /// Done is claimed for today; Capped is an achievement with no step left, which keeps its mark.
    enum class eState { Counting, Ready, Done, Capped };

    static constexpr int FLYING_PIECES = 5;

    void Bind(Binder& bind) override;
    void Follow(QuestItemData& quest);
    void ShowState(eState state);
    /// The bar shows the quest's own progress; the texts also count `before`, what earlier claims took.
    void ShowProgress(std::int64_t before = 0);
    Vec2 ButtonPosition() const;

    Text* txt_description{};
    Slider* slider_progress{};
    Text* txt_progress{};
    Text* txt_reward{};
    Button* btn_reward{};

private:
    virtual void OnClickGetReward() = 0;
    void OnEnable() override;
    void OnDisable() override;

    Image* img_BG{};
    Image* fill{};
    Node* _pad{};
    QuestItemData* _quest{};
};
