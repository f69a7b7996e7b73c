/*
 * Runs the prep game food by food, with OnChanceChanged as the place where a round begins. The
 * food then reports back through events: a tap moves the hand and the progress bar, coming clean
 * stores the food and spends the chance, and landing empties the board and returns to
 * OnChanceChanged for the next one.
 */
#include "minigames/prep/PrepIngredientsGame.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "foundation/util/Util.h"
#include "minigames/prep/PrepIngredientsGameFood.h"
#include "minigames/prep/UIPrepIngredientsGame.h"
#include "model/facilities/PrepIngredientsGameData.h"
#include "model/quests/GameEvents.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"

REGISTER_COMPONENT(PrepIngredientsGame);

void PrepIngredientsGame::Bind(Binder& bind) {
    MiniGame::Bind(bind);
    BIND(_currentFood, trs_hand);
    BIND_HANDLER(OnClickClose);
    bind.ByClass(_ui);
    _handHanger = trs_hand->Position;
    _currentFood->OnHit.Add(this, &PrepIngredientsGame::OnHitPoint);
    _currentFood->OnCleaned.Add(this, &PrepIngredientsGame::StoreFood);
    _currentFood->OnStored.Add(this, &PrepIngredientsGame::GameClear);
    _ui->OnRefilled.Add(this, &PrepIngredientsGame::OnChanceChanged);
}

void PrepIngredientsGame::Init() {
    PrepRecord().OnChanceRecounted.AddOnce(this, &PrepIngredientsGame::OnChanceChanged);
    // A food left active from before would make OnChanceChanged return early and start no new one.
    _currentFood->SetActive(false);
    OnChanceChanged();
}

bool PrepIngredientsGame::IsDecided() const {
    return _currentFood->IsFinishing();
}

void PrepIngredientsGame::OnClickClose() {
    if (!IsDecided()) OnClickCloseMiniGame();
}

// Only quitting closes the game while a clean food is on its way to the store; it was stored as it came clean.
void PrepIngredientsGame::OnDisable() {
    MiniGame::OnDisable();
    if (_currentFood->IsFinishing()) _currentFood->SetActive(false);
}

void PrepIngredientsGame::OnChanceChanged() {
    if (!IsActive()) return;
    _ui->UpdateUI();
    // A chance gained in the middle of a food refreshes the display but leaves that food and its
    // progress alone.
    if (_currentFood->IsActive()) return;
    // Zero of one, because the display divides by the total.
    _ui->SetProgressUI(0, 1);
    const bool hasChance = PrepRecord().GameChance > 0;
    trs_hand->SetActive(hasChance);
    if (hasChance) _currentFood->Init(PrepRecord().PlayableFoodType, _ui->StorageButton());
}

void PrepIngredientsGame::OnHitPoint(Vec2 pos, int touchedCnt, int total) {
    constexpr float SECONDS_PER_WORLD_UNIT = 0.03f;
    _ui->SetProgressUI(touchedCnt, total);

    Node& hand = *trs_hand;
    const Vec2 from = hand.Position;
    // Setting the world position lets the node work out the target in local coordinates; the
    // exchange reads that and puts the hand back at its resting place.
    hand.SetWorldPosition(pos);
    const Vec2 to = std::exchange(hand.Position, _handHanger);
    // The distance is turned into world units first: 3 units take 0.09 seconds, while anything
    // under about 1.7 is held at 0.05 and anything over 5 at 0.15.
    const float seconds =
        std::clamp(glm::distance(from, to) / CANVAS_UNITS_PER_WORLD_UNIT * SECONDS_PER_WORLD_UNIT, 0.05f, 0.15f);
    seq_hand.Kill();
    seq_hand = Tween::Sequence(hand)
                   .Append(Tween::MoveLocal(hand, to, seconds))
                   .Join(Tween::Scale(hand, {0.8f, 1}, 0.1f))
                   .Join(Tween::Rotate(hand, 20, 0.1f))
                   .Append(Tween::MoveLocal(hand, _handHanger, seconds))
                   .Join(Tween::Scale(hand, 1, 0.1f))
                   .Join(Tween::Rotate(hand, 0, 0.1f));
}

void PrepIngredientsGame::GameClear() {
    // Has to come first, since OnChanceChanged starts a food only on an empty board.
    _currentFood->SetActive(false);
    OnChanceChanged();
    _ui->DoPunchScaleStorageBtn();
}

// In the step that cleans the food, with the chance that it spends; the food only lands later.
void PrepIngredientsGame::StoreFood() {
    DataMgr::Instance().Wealth->AddItem(Util::ConvertType<eAsset>(_currentFood->FoodType()), 1);
    PrepRecord().UsedGameChance();
    GameEvents::Instance().OnPrepIngredientsClear.Raise(1);
}
