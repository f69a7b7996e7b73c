#pragma once

#include "minigames/cards/DrawCardGame.h"

/// The player and the guest turn cards by turns; whoever finds the announced number wins.
class DrawCardGamePickFirst final : public DrawCardGame {
public:
    void Init() override;

private:
    Routine Play(int idx) override;

    int _correct = 0;
};
