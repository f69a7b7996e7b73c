/*
 * Moves the tutorial hand onto a coin of the pile above it in the tree.
 */
#include "town/piles/SiteNotPickedUpCashTutorialHand.h"

#include "town/piles/NotPickedUpCash.h"
#include "town/piles/NotPickedUpCashObj.h"

REGISTER_COMPONENT(SiteNotPickedUpCashTutorialHand);

namespace {

/// Long enough for the coins to land.
constexpr float APPEAR_DELAY = 1;

}  // namespace

void SiteNotPickedUpCashTutorialHand::OnEnable() {
    Run(Appear());
}

Routine SiteNotPickedUpCashTutorialHand::Appear() {
    Node& node = GetNode();
    // Hidden by alpha, so that the node stays active while the routine waits.
    node.Alpha = 0;
    co_await Seconds(APPEAR_DELAY);

    const auto coins = node.GetAbove<NotPickedUpCash>()->Coins();
    // With no coins, the hand stays transparent until it is next enabled.
    if (coins.empty()) co_return;
    node.SetWorldPosition(coins.front()->GetNode().WorldPosition());
    node.Alpha = 1;
}
