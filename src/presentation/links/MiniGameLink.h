#pragma once

#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "engine/core/Services.h"

/// What the screens and the town need of the mini-games. Their switchboard implements it.
class MiniGameLink : public Service<MiniGameLink> {
public:
    virtual ~MiniGameLink() = default;

    static bool IsPlaying() { return Find() && Find()->IsPlayingMiniGame(); }

    Event<> OnPlayMiniGame;
    Event<> OnCloseMiniGame;

    virtual bool IsPlayingMiniGame() const = 0;
    /// For the lead-in to a game, so that no waiting popup opens before it.
    virtual void SetOnPlayingMiniGame() = 0;
    /// The action runs when the game closes.
    virtual void ShowCardGameHigher(Action sendGuestAway) = 0;
    virtual void ShowCardGamePickFirst(Action sendGuestAway) = 0;
    virtual void ShowSnakesLaddersGame(Action sendGuestAway) = 0;
    virtual void CloseMiniGame() = 0;
    virtual void ShowPrepIngredientsGame() = 0;
};
