/*
 * Types a balloon's text out one character at a time and reports once when all of it shows. The
 * typing routine and a caller who cuts it short both finish through StopDoText.
 */
#include "goals/conversation/ConversationItem.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ConversationItem);

namespace {

constexpr double SECONDS_PER_CHARACTER = 0.05;
constexpr float UNFOLD_SECONDS = 0.5f;
constexpr Color DIMMED{0.62f, 0.58f, 0.56f, 1};

}  // namespace

void Unfold(Node& node) {
    Tween::Kill(node);
    node.Scale = {1, 0.5f};
    Tween::Scale(node, 1, UNFOLD_SECONDS);
}

void ConversationItem::Bind(Binder& bind) {
    BIND(img_item, txt_dialogue, _touchIcon, _horn);
}

void ConversationItem::SetInfo(const std::string& dialogue, Action onTyped) {
    _onTyped = std::move(onTyped);
    txt_dialogue->SetText(dialogue);
    // A pooled balloon may still carry the shade of an earlier line.
    SetDimmed(false);
    SetCurrentDialogue(true);
    Unfold(*img_item);
    Restart(cor_doText, DoText());
}

Routine ConversationItem::DoText() {
    // The first character shows at once; 40 characters take two seconds.
    for (int shown = 1, count = txt_dialogue->CharacterCount(); shown <= count; ++shown) {
        txt_dialogue->VisibleCount = shown;
        co_await Seconds(SECONDS_PER_CHARACTER);
    }
    StopDoText();
}

void ConversationItem::StopDoText() {
    cor_doText.Stop();
    // A count of -1 lifts the limit, so the whole text shows.
    txt_dialogue->VisibleCount = -1;
    // The callback is emptied before it runs, so a second stop cannot report the same line again.
    Invoke(std::exchange(_onTyped, {}));
}

void ConversationItem::SetCurrentDialogue(bool isCurrent) {
    _touchIcon->SetActive(isCurrent);
    _horn->SetActive(isCurrent);
}

void ConversationItem::TouchIconOff() {
    _touchIcon->SetActive(false);
}

void ConversationItem::SetDimmed(bool dimmed) {
    img_item->Shade = dimmed ? DIMMED : Color{};
}
