/*
 * Carries one food from dirty to stored. Init resets it and brings up the dirt spot by spot,
 * adding up the taps needed; AddTouchPoint then counts taps until the two numbers meet, announces
 * the food as clean and runs Finish, which animates the flight and reports the landing. The two
 * counters are also the state that IsFinishing reads, so they must stay as they are until the next
 * Init.
 */
#include "minigames/prep/PrepIngredientsGameFood.h"

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "minigames/framework/MiniGameMgr.h"
#include "minigames/prep/FoodTouchPoint.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/particles/ParticleObj.h"
#include "presentation/sound/SoundMgr.h"

REGISTER_COMPONENT(PrepIngredientsGameFood);

namespace {

constexpr Color GRUBBY{0.8f, 0.72f, 0.62f, 1};
constexpr float JUMP_HEIGHT = 8 * CANVAS_UNITS_PER_WORLD_UNIT;

/// Of foods 2 to 7.
Color GetJuiceColor(eStaffFood food) {
    constexpr std::array JUICES{Color::Hex(0xD9A066), Color::Hex(0xF2F7E8), Color::Hex(0x9BD26F),
                                Color::Hex(0xFFE08A), Color::Hex(0xFF6F5E), Color::Hex(0xF5B942)};
    // The food after StaffFood2 gets index 1. One below StaffFood2 gives -1, which the cast turns
    // into a huge number, so the single test below catches both ends.
    const auto idx = static_cast<size_t>(ToInt(food) - ToInt(eStaffFood::StaffFood2));
    return idx < JUICES.size() ? JUICES[idx] : WHITE;
}

/// The first food breaks into pieces; the others splash.
void SetParticlePiece(ParticleObj& effect, eStaffFood food) {
    const bool pieces = food == eStaffFood::StaffFood1;
    effect.ShowPart("pieces", pieces, WHITE);
    effect.ShowPart("juice", !pieces, GetJuiceColor(food));
}

}  // namespace

void PrepIngredientsGameFood::Bind(Binder& bind) {
    BIND(sr_food, trs_dirtsParent, _touchPoints);
    for (FoodTouchPoint* point : _touchPoints) {
        Button& button = *point->GetNode().Get<Button>();
        // A spot is larger than a fingertip: the splash and the hand go where the finger came down.
        button.OnPointerDown.Add(this, [this, point, &button] { AddTouchPoint(*point, button.PressedAt()); });
    }
}

void PrepIngredientsGameFood::Init(eStaffFood food, const Node& store) {
    // Ends what an earlier round may have left running, then undoes the shrinking and the flight,
    // which Finish applies to this same node.
    StopRoutines();
    Node& node = GetNode();
    Tween::Kill(node);
    node.Position = Vec2{0};
    node.Scale = Vec2{1};
    node.Rotation = 0;
    _foodType = food;
    _store = &store;
    _touchedCnt = _totalNeedCnt = 0;
    sr_food->SetSprite("prep/Big" + EnumName(food));
    sr_food->Tint = GRUBBY;
    SetActive(true);
    Run(InitTouchPoint());
}

Routine PrepIngredientsGameFood::InitTouchPoint() {
    // No taps until the total is complete. If the first spot needs 2 taps and got them before the
    // second was added, the count would equal the total and the food would finish early.
    trs_dirtsParent->AllowsTouches = false;
    std::vector<FoodTouchPoint*> order = _touchPoints;
    Random::Shuffle(order);
    for (FoodTouchPoint* point : order) point->SetActive(false);
    for (FoodTouchPoint* point : order) {
        _totalNeedCnt += point->ResetPoint();
        co_await Seconds(0.1);
    }
    trs_dirtsParent->AllowsTouches = true;
}

void PrepIngredientsGameFood::AddTouchPoint(FoodTouchPoint& point, Vec2 at) {
    point.OnSense();
    ParticleMgr::Instance().ShowParticle(eParticle::PrepIngredientsFoodTouch, *GetNode().Parent(), at);
    SoundMgr::Instance().PlaySFX(eSFX::PrepIngredientsHit);
    OnHit.Raise(at, ++_touchedCnt, _totalNeedCnt);
    if (_touchedCnt == _totalNeedCnt) {
        // Raised before the animation starts, so that the food is already won if the flight is cut
        // short.
        OnCleaned.Raise();
        Run(Finish());
    } else if (!_wobble) {
        // Odd taps kick the food one way and even taps the other; a tap during a running wobble
        // adds none.
        _wobble = Tween::PunchRotation(GetNode(), _touchedCnt % 2 == 1 ? -2 : 2, 0.2f, 7);
    }
}

Routine PrepIngredientsGameFood::Finish() {
    Node& node = GetNode();
    MiniGameMgr::Instance().SetScreenCanvasBlockFlag(true);
    Tween::Scale(node, 0.5f, 0.5f);
    co_await Seconds(0.5);

    SetParticlePiece(ParticleMgr::Instance().ShowParticle(eParticle::PrepIngredientsFoodDestroy, *node.Parent(),
                                                          node.WorldPosition()),
                     _foodType);
    sr_food->Tint = WHITE;
    SoundMgr::Instance().PlayUISFX(eUISFX::FruitFinish);
    // The shrink lasts as long as the wait above, so it is ended here in case a last step of it
    // would work against the growth.
    Tween::Kill(node);
    Tween::Scale(node, 1, 0.3f);
    co_await Seconds(0.3);

    Tween::Scale(node, 0.2f, 1).Ease(eEase::InSine).Delay(0.2f);
    Tween::Jump(node, _store->WorldPosition(), JUMP_HEIGHT * Canvas::ScaleFactor(), 1, 1.2f)
        .Ease(eEase::InQuad)
        .Delay(0.05f);
    // Matches the jump: 0.05 seconds of delay and 1.2 of flight. The shrink ends slightly earlier,
    // at 1.2.
    co_await Seconds(1.25);

    SoundMgr::Instance().PlayUISFX(eUISFX::GetWealth);
    MiniGameMgr::Instance().SetScreenCanvasBlockFlag(false);
    // Must stay last: the listener may start the next food at once, and its Init stops this
    // component's routines, this one included.
    OnStored.Raise();
}
