/*
 * One pick each, then Finish compares the indices; Pick has removed the player's card, so a tie
 * can't happen.
 */
#include "minigames/cards/DrawCardGameHigher.h"

REGISTER_COMPONENT(DrawCardGameHigher);

Routine DrawCardGameHigher::Play(int idx) {
    co_await Pick(ePicker::Player, idx);
    const int guestIdx = RandomChoice();
    co_await Pick(ePicker::Guest, guestIdx);
    Finish(idx > guestIdx, "CardGameALose");
}
