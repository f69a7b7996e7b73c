#pragma once

#include "engine/core/Services.h"
#include "presentation/hud/HudWidget.h"

class Button;
class Image;
class PunchScale;
class Text;

/// The HUD's guide: a button that folds out the next thing to build, the way there, and its reward.
class GuideQuestObj final : public HudWidget, public Service<GuideQuestObj> {
public:
    /// Folds the panel out, or in.
    void OnClickShowContent();

private:
    void Bind(Binder& bind) override;
    void Init() override;
    void OnLoadCompleteEvent() override { UpdateVariableUI(); }
    void CloseContent();
    void UpdateRewardValueUI();
    void UpdateVariableUI();
    void OnClickGetReward();
    void OnClickMove();

    Node* btn_showGuideQuest{};
    Node* _content{};
    Image* img_BG{};
    Text* txt_content{};
    Text* txt_reward{};
    Button* btn_reward{};
    Node* btn_move{};
    PunchScale* _pulse{};
};
