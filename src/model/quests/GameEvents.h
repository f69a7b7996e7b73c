#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Services.h"

/// What quests count that happens on a screen or in the town. Each is raised with 1.
class GameEvents final : public Service<GameEvents> {
public:
    /// By the tout desk's popup, for each run that it starts.
    Event<std::int64_t> OnTooMuchTout;
    /// By the prep game, for each food finished.
    Event<std::int64_t> OnPrepIngredientsClear;
    /// By the flying cash, on the tap that knocks it down. The guide quest listens too.
    Event<std::int64_t> OnKillFlyingCash;
    /// By the piles, for each tap on a site's cash and on a stall's leaves.
    Event<std::int64_t> OnPickUpCash;
    Event<std::int64_t> OnPickUpLeaf;
    /// By the customer controller, for each chatting group that a tout brings.
    Event<std::int64_t> OnToutChatterCustomer;
    /// By the screen capture, for each picture taken from a customer's balloon.
    Event<std::int64_t> OnCaptureWithCustomer;
};
