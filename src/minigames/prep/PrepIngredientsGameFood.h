#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "model/wealth/Asset.h"

class FoodTouchPoint;
class Image;

/// The food on the board: it counts the taps on its dirt, and when clean jumps into the store.
class PrepIngredientsGameFood final : public Component {
public:
    /// With where the tap was, the taps so far and the taps needed.
    Event<Vec2, int, int> OnHit;
    /// When its last dirt is gone: the food is won, though it has yet to fly to the store.
    Event<> OnCleaned;
    /// When it has landed in the store.
    Event<> OnStored;

    void Init(eStaffFood food, const Node& store);
    eStaffFood FoodType() const { return _foodType; }
    bool IsFinishing() const { return GetNode().IsActiveSelf() && _totalNeedCnt > 0 && _touchedCnt == _totalNeedCnt; }

private:
    void Bind(Binder& bind) override;
    Routine InitTouchPoint();
    /// At a point of the screen, where the board's widgets are too.
    void AddTouchPoint(FoodTouchPoint& point, Vec2 at);
    Routine Finish();

    Image* sr_food{};
    Node* trs_dirtsParent{};
    std::vector<FoodTouchPoint*> _touchPoints;
    const Node* _store{};
    eStaffFood _foodType = eStaffFood::None;
    int _touchedCnt = 0;
    int _totalNeedCnt = 0;
    Tween _wobble;
};
