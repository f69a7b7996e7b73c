#pragma once

#include "engine/tween/Tween.h"
#include "minigames/framework/MiniGame.h"

class PrepIngredientsGameFood;
class UIPrepIngredientsGame;

/// The prep kitchen: each chance is one food to tap clean, which the staff can then be fed.
class PrepIngredientsGame final : public MiniGame {
public:
    void Init() override;
    bool IsDecided() const override;

private:
    void Bind(Binder& bind) override;
    void OnDisable() override;
    /// Refreshes the display, and starts a food if the board is empty and a chance is held.
    void OnChanceChanged();
    void OnHitPoint(Vec2 pos, int touchedCnt, int total);
    void GameClear();
    void StoreFood();
    void OnClickClose();

    PrepIngredientsGameFood* _currentFood{};
    UIPrepIngredientsGame* _ui{};
    Node* trs_hand{};
    Vec2 _handHanger{0};
    Tween seq_hand;
};
