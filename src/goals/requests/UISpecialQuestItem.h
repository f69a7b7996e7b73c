/*
 * Declares the row that shows one entry of the request board and handles its reward and give-up
 * clicks.
 */
#pragma once

#include "goals/quests/QuestRow.h"

class SpecialQuestItemData;
class SpecialQuestPopup;

/// One customer's request, pinned to the board.
class UISpecialQuestItem final : public QuestRow {
public:
    void SetData(int slotIdx, SpecialQuestPopup& parent);
    void UpdateVariableUI() override;

private:
    void Bind(Binder& bind) override;
    void OnClickGetReward() override;
    void OnClickGiveUp();
    void SaveChange();

    Image* img_icon{};
    Text* txt_name{};
    Text* txt_speech{};
    Node* _new{};
    Node* btn_giveUp{};
    // Like _data, null until SetData, which has to come before UpdateVariableUI or a click.
    SpecialQuestPopup* _parent{};
    SpecialQuestItemData* _data{};
    int _slotIdx = 0;
};
