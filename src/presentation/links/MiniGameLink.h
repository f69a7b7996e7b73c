#pragma once

#include "engine/core/Event.h"
#include "engine/core/Services.h"

/// What the screens and the town need of the mini-games. Their switchboard implements it.
class MiniGameLink : public Service<MiniGameLink> {
public:
    virtual ~MiniGameLink() = default;

    static bool IsPlaying() { return Find() && Find()->IsPlayingMiniGame(); }

    Event<> OnPlayMiniGame;

    virtual bool IsPlayingMiniGame() const = 0;
    virtual void CloseMiniGame() = 0;
    virtual void ShowPrepIngredientsGame() = 0;
};
