/*
 * Declares the panel and the state of the script it is playing: which conversation, which line,
 * which side, and the balloons on screen, which are pointers to items taken from the pools.
 * SetConversation is the way in and starts the script from its first line; OnEndPage is the signal
 * out.
 */
#pragma once

#include <array>
#include <deque>

#include "engine/core/Event.h"
#include "engine/core/FrameClock.h"
#include "foundation/objects/ObjectPool.h"
#include "goals/conversation/ConversationItem.h"
#include "goals/conversation/Cue.h"

class Button;
class SpeakerFrame;

/// The panel that plays a script, one line for each tap, between the speakers' portraits.
class Conversation final : public Component {
public:
    /// The last line is all there.
    Event<> OnEndPage;

    void SetConversation(eConversation conversation);

private:
    // Max is the number of kinds and sizes the pools; the others serve as indices into them.
    enum class eSpeechBalloon { RightBig, RightSmall, LeftBig, LeftSmall, Both, Max };

    static eSpeechBalloon BalloonFor(eDir dir, std::string_view dialogue);

    void Bind(Binder& bind) override;
    void OnClickNextPage();
    void OnClickChoice(int idx);
    void ShowDialogue();
    void SetChoosing(bool choosing);
    void SetCharacter(const std::vector<std::string>& speakers);
    void AddItem(const std::string& dialogue);
    void OnLineShown();
    // Null until the first balloon of a conversation, so callers test it.
    ConversationItem* LastItem() const { return _activeItems.empty() ? nullptr : _activeItems.back(); }
    bool IsOnLastLine() const { return _currentDialogueIdx >= Cue::CountIn(_currentConversation); }

    Button* btn_nextPage{};
    Node* rt_itemParent{};
    SpeakerFrame* _leftCharacter{};
    SpeakerFrame* _rightCharacter{};
    Node* rt_selectBox{};
    Text* txt_choice1{};
    Text* txt_choice2{};

    std::array<ObjectPool<ConversationItem>, ToInt(eSpeechBalloon::Max)> _pools;
    /// Oldest first.
    std::deque<ConversationItem*> _activeItems;
    eConversation _currentConversation{};
    // Counts from 1, as the keys that Cue::Read builds do.
    int _currentDialogueIdx = 1;
    eDir _side = eDir::Left;
    /// When the answers shown take taps.
    Ticks _choicesFrom = 0;
};
