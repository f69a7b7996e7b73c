/*
 * A popup over the request board, with a fixed number of slots that show either a request or an
 * empty background.
 */
#pragma once

#include <array>

#include "model/quests/SpecialQuestBoardData.h"
#include "presentation/popups/Popup.h"

class Slider;
class Text;
class UISpecialQuestItem;

/// The request board, seen close up.
class SpecialQuestPopup final : public Popup {
public:
    static SpecialQuestBoardData& Board();

    void UpdateQuests();

private:
    void Bind(Binder& bind) override;
    void OnShown() override;
    void OnHidden() override;
    void SetTodayClearCountUI();

    // Runs parallel to `_emptyBGs` and to the board's items: one index means the same slot in all
    // three.
    std::array<UISpecialQuestItem*, SpecialQuestBoardData::ITEM_CNT> _items{};
    std::array<Node*, SpecialQuestBoardData::ITEM_CNT> _emptyBGs{};
    Node* _quests{};
    Node* _noneQuest{};
    Text* txt_today{};
    Slider* slider_today{};
};
