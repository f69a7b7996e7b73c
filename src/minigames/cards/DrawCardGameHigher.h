#pragma once

#include "minigames/cards/DrawCardGame.h"

/// One pick each; the higher card wins.
class DrawCardGameHigher final : public DrawCardGame {
private:
    Routine Play(int idx) override;
};
