/*
 * Draws a target index, then alternates player and guest picks until one of them turns that card.
 * With five cards the player would take the last one, so RandomChoice has a card left whenever the
 * guest's turn comes.
 */
#include "minigames/cards/DrawCardGamePickFirst.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"

REGISTER_COMPONENT(DrawCardGamePickFirst);

void DrawCardGamePickFirst::Init() {
    _correct = Random::Range(0, CARD_COUNT);
    // The rule names the number on the card: index 2 is announced as 3.
    txt_gameRule->SetText(
        StrUtil::ToI2("CardGameBRule@", StrUtil::GetColorStr("#8AC5E3", std::to_string(_correct + 1))));
    DrawCardGame::Init();
}

Routine DrawCardGamePickFirst::Play(int idx) {
    co_await Pick(ePicker::Player, idx);
    const bool won = idx == _correct;
    if (!won) {
        idx = RandomChoice();
        co_await Pick(ePicker::Guest, idx);
    }
    // By now idx is the last card turned, whoever picked it, while won still tells whose it was.
    idx == _correct ? Finish(won, "CardGameBLose") : OfferChoices();
}
