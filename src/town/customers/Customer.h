#pragma once

#include <initializer_list>
#include <vector>

#include "foundation/objects/ObjectPool.h"
#include "town/customers/PlaceList.h"

class Figure;
class FloorStore;
class NavAgent;
enum class eCustomerBalloon;
enum class eStoreGroup;

/// What a visitor is doing; also its figure's state.
NAMED_ENUM(eCustomerState, Idle, Walk, Dancing_Group1, Dancing_Group2, Dancing_Group3, Dancing_Group4, Dancing_Group5,
           Dancing_Stall);

/// Anybody who visits the town: a figure that walks a course of way points, facing its way.
class Customer : public PoolingObj {
public:
    eCustomerState State() const { return _state; }
    void ChangeState(eCustomerState state);
    void ChangeStateToDance(eStoreGroup group);
    ePlaceList LocatedPlaceType() const { return _locatedPlaceType; }
    bool IsIndoors() const { return _locatedPlaceType == ePlaceList::FloorStore; }

    Vec2 Position() const;
    Figure& GetFigure() const { return *_anim; }
    /// Turns to a point in the world.
    void SetSpriteRendererDir(Vec2 target);
    void SetLeft();
    void SetRight();
    /// Takes the town's present walking speed.
    void SetMoveSpeed();

    virtual void OnSense(Vec2 /*touchPos*/) {}
    virtual void OnClickBalloon() = 0;
    virtual void ShowBalloon(eCustomerBalloon balloon, float delay, Action disableEvent = {}) = 0;

    /// World units a second. A floor store walks its visitors at this pace.
    float MoveSpeed = 0;

protected:
    void Bind(Binder& bind) override;
    void Update() override;

    /// Starts a visit at the foot of the entrance.
    void Arrive(Vec2 startPos);
    /// Walks through these points as a visitor of this place, then calls OnCourseEnd.
    void SetCourse(ePlaceList place, std::initializer_list<Vec2> course);
    /// Stops walking the streets: it stands, or a store moves it.
    void StopAt(ePlaceList place);
    /// Indoors it is drawn as part of the building, so that it overlaps the street as the building does.
    void StepInside(const FloorStore& store);
    void StepOutside();
    virtual void OnCourseEnd() = 0;

    static Vec2 ExitTop();
    static Vec2 ExitBottom();

    Figure* _anim{};
    NavAgent* _agent{};
    Node* trs_posBalloon{};

private:
    void SteerToNextPoint();
    void MoveUnder(Node& parent);

    eCustomerState _state = eCustomerState::Idle;
    ePlaceList _locatedPlaceType = ePlaceList::TownEntrance;
    /// The points still to reach, the next one last.
    std::vector<Vec2> _course;
    /// Where the roads to and from the town end.
    float _townBottom = 0;
};
