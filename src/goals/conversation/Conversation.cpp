/*
 * Plays a script line by line: ShowDialogue reads the cue at the current index and either adds a
 * balloon that types itself out or opens the two answers. A tap first completes a line that is
 * still typing, and only the next one moves on. However a line finishes, it comes through
 * OnLineShown, which raises OnEndPage when it was the last.
 */
#include "goals/conversation/Conversation.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "goals/conversation/SpeakerFrame.h"

REGISTER_COMPONENT(Conversation);

namespace {

constexpr int CHARACTERS_OF_A_BIG_BALLOON = 24;
constexpr size_t MOST_BALLOONS = 4;
constexpr size_t CLEAR_BALLOONS = 2;
/// The answers open where the player has been tapping to go on: a tap meant for the next line must not pick one
/// unread. They take taps once they have unfolded.
constexpr double CHOICE_GUARD_SECONDS = 0.5;

// In UTF-8, bytes of the form 10xxxxxx continue a character. Counting the others counts
// characters, whatever their length in bytes.
bool StartsACharacter(unsigned char utf8Byte) {
    return (utf8Byte & 0xC0) != 0x80;
}

}  // namespace

void Conversation::Bind(Binder& bind) {
    BIND(btn_nextPage, rt_itemParent, _leftCharacter, _rightCharacter, rt_selectBox, txt_choice1, txt_choice2);
    BIND_HANDLER(OnClickNextPage);
    BIND_HANDLER(OnClickChoice);
    std::array<Prefab*, ToInt(eSpeechBalloon::Max)> templates{};
    bind.Field("_templates", templates);
    // Templates and pools are both indexed by eSpeechBalloon, so the bound list must keep the
    // order of that enum.
    for (size_t kind = 0; kind < templates.size(); ++kind) _pools[kind].Init(*templates[kind], *rt_itemParent);
}

void Conversation::SetConversation(eConversation conversation) {
    for (auto& pool : _pools) pool.ReleaseAll();
    _activeItems.clear();
    _leftCharacter->SetActive(false);
    _rightCharacter->SetActive(false);
    _currentConversation = conversation;
    _currentDialogueIdx = 1;
    // A conversation replaced while its answers were open would otherwise keep the box, with the
    // next-page button disabled.
    SetChoosing(false);
    ShowDialogue();
}

void Conversation::OnClickNextPage() {
    // StopDoText reports the line as shown, so completing the last line by a tap also ends the
    // page.
    if (LastItem() && LastItem()->IsTyping()) return LastItem()->StopDoText();
    if (IsOnLastLine()) return;
    ++_currentDialogueIdx;
    ShowDialogue();
}

void Conversation::ShowDialogue() {
    const std::optional<Cue> cue = Cue::Read(_currentConversation, _currentDialogueIdx);
    // A line that shows nothing counts as shown at once; otherwise a script that ends on one would
    // never raise OnEndPage.
    if (!cue) return OnLineShown();
    if (LastItem()) LastItem()->SetCurrentDialogue(false);
    _side = cue->Side;
    if (cue->IsChoice()) {
        txt_choice1->SetText(cue->Text);
        txt_choice2->SetText(cue->SecondText);
        // A choice has no speakers of its own, and SetCharacter needs at least one.
        SetCharacter({std::string(StrUtil::MC)});
        SetChoosing(true);
    } else {
        SetCharacter(cue->Speakers);
        AddItem(cue->Text);
    }
}

void Conversation::SetChoosing(bool choosing) {
    btn_nextPage->SetInteractable(!choosing);
    rt_selectBox->SetActive(choosing);
    if (!choosing) return;
    rt_selectBox->MoveToLast();
    Unfold(*rt_selectBox);
    // Measured on the unscaled clock; OnClickChoice drops taps that come before this moment.
    _choicesFrom = FrameClock::Instance().UnscaledNow() + ToTicks(CHOICE_GUARD_SECONDS);
}

void Conversation::OnClickChoice(int idx) {
    if (FrameClock::Instance().UnscaledNow() < _choicesFrom) return;
    SetChoosing(false);
    // The answer becomes a balloon on the side the choice named. The index stays put, so a choice
    // on the last line ends the page only once the answer has typed out.
    AddItem((idx == 0 ? txt_choice1 : txt_choice2)->GetText());
}

void Conversation::SetCharacter(const std::vector<std::string>& speakers) {
    if (speakers.size() > 1) {
        _leftCharacter->Show(speakers[0]);
        _rightCharacter->Show(speakers[1]);
    } else {
        (_side == eDir::Left ? _leftCharacter : _rightCharacter)->Show(speakers[0]);
        (_side == eDir::Left ? _rightCharacter : _leftCharacter)->SetSpeaking(false);
    }
}

Conversation::eSpeechBalloon Conversation::BalloonFor(eDir dir, std::string_view dialogue) {
    using enum eSpeechBalloon;
    // 23 characters still fit a small balloon and 24 take a big one. A line by both speakers has a
    // single size.
    const bool isBig = std::ranges::count_if(dialogue, StartsACharacter) >= CHARACTERS_OF_A_BIG_BALLOON;
    if (dir == eDir::Both) return Both;
    if (dir == eDir::Left) return isBig ? LeftBig : LeftSmall;
    return isBig ? RightBig : RightSmall;
}

void Conversation::AddItem(const std::string& dialogue) {
    ConversationItem& item = _pools[ToInt(BalloonFor(_side, dialogue))].Get();
    _activeItems.push_back(&item);
    item.SetInfo(dialogue, [this] { OnLineShown(); });

    // The fifth balloon pushes out the oldest, which keeps four on screen.
    if (_activeItems.size() > MOST_BALLOONS) {
        _activeItems.front()->SetActive(false);
        _activeItems.pop_front();
    }
    // With four balloons the first two are dimmed. Adding on the left avoids the unsigned wrap
    // that size() - 2 would have with a single balloon.
    for (size_t i = 0; i + CLEAR_BALLOONS < _activeItems.size(); ++i) _activeItems[i]->SetDimmed(true);
}

void Conversation::OnLineShown() {
    if (!IsOnLastLine()) return;
    if (LastItem()) LastItem()->TouchIconOff();
    OnEndPage.Raise();
}
