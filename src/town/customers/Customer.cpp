/*
 * Moves a visitor along a list of points and tells the subclass when the list is done. SetCourse
 * stores the points and starts walking; Update turns, fades and steers the figure until the last
 * point is reached, then calls OnCourseEnd. StopAt empties the list, which also silences Update.
 * Arrive must come before the first course, because it sets the height from which fading is
 * measured.
 */
#include "town/customers/Customer.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "model/stores/StoreType.h"
#include "town/customers/CustomerController.h"
#include "town/customers/Facing.h"
#include "town/root/Main.h"
#include "town/root/TycoonMgr.h"
#include "town/sites/FloorStore.h"

namespace {

// Compared with a squared distance, so the real reach is about 0.55.
constexpr float ARRIVAL_DISTANCE_SQUARED = 0.3f;
/// Keeps a crowd from walking in single file.
constexpr float WAY_POINT_SCATTER = 0.2f;
/// Between these heights above the end of the road, a visitor fades in or out.
constexpr float UNSEEN_HEIGHT = 0.75f;
constexpr float SEEN_HEIGHT = 1.75f;

float DistanceSquared(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}

}  // namespace

void Customer::Bind(Binder& bind) {
    BIND(_anim, trs_posBalloon);
    bind.ByClass(_agent);
}

void Customer::ChangeState(eCustomerState state) {
    _state = state;
    _anim->SetState(ToInt(state));
}

void Customer::ChangeStateToDance(eStoreGroup group) {
    // Relies on the dance states following Dancing_Group1 in the same order as the store groups.
    ChangeState(static_cast<eCustomerState>(ToInt(eCustomerState::Dancing_Group1) + ToInt(group)));
}

Vec2 Customer::Position() const {
    return GetNode().WorldPosition();
}

void Customer::SetSpriteRendererDir(Vec2 target) {
    _anim->FaceRight(target.x > Position().x);
}

void Customer::SetLeft() {
    _anim->FaceRight(false);
}

void Customer::SetRight() {
    _anim->FaceRight(true);
}

void Customer::SetMoveSpeed() {
    MoveSpeed = CustomerController::Instance().MoveSpeed;
    _agent->Speed = MoveSpeed;
    _anim->SetSpeed(MoveSpeed - 1);
}

void Customer::Arrive(Vec2 startPos) {
    _agent->Warp(startPos);
    _townBottom = startPos.y;
    GetNode().Alpha = 0;
    SetMoveSpeed();
}

void Customer::SetCourse(ePlaceList place, std::initializer_list<Vec2> course) {
    _locatedPlaceType = place;
    // Stored in reverse so that the next point is at the back and cheap to remove: {top, bottom}
    // is kept as bottom, top. The course must hold at least one point, as steering reads the back
    // right away.
    _course.assign(std::rbegin(course), std::rend(course));
    ChangeState(eCustomerState::Walk);
    SteerToNextPoint();
}

void Customer::SteerToNextPoint() {
    _agent->SetDestination(_course.back() + Random::InsideUnitCircle() * WAY_POINT_SCATTER);
}

void Customer::StopAt(ePlaceList place) {
    _locatedPlaceType = place;
    _course.clear();
    _agent->ResetPath();
    ChangeState(eCustomerState::Idle);
}

void Customer::StepInside(const FloorStore& store) {
    StopAt(ePlaceList::FloorStore);
    MoveUnder(*store.GetNode().Parent());
}

void Customer::StepOutside() {
    MoveUnder(CustomerController::Instance().GetNode());
}

void Customer::MoveUnder(Node& parent) {
    // The world position is saved and restored around the change of parent, so the figure does not
    // jump.
    const Vec2 position = Position();
    GetNode().SetParent(parent);
    GetNode().SetWorldPosition(position);
}

void Customer::Update() {
    if (_course.empty()) return;
    FaceItsWay(*_anim, *_agent);
    const Vec2 position = Position();
    // Halfway, at 1.25 above the start height, the figure is half visible. Walking back down to
    // the exit fades it out the same way.
    GetNode().Alpha = glm::smoothstep(UNSEEN_HEIGHT, SEEN_HEIGHT, position.y - _townBottom);
    // Measured to the agent's own destination, which includes the random scatter, not to the point
    // in the course.
    if (DistanceSquared(position, _agent->Destination()) >= ARRIVAL_DISTANCE_SQUARED) return;

    // Removed before OnCourseEnd, which may set a new course that a later pop would damage.
    _course.pop_back();
    _course.empty() ? OnCourseEnd() : SteerToNextPoint();
}

Vec2 Customer::ExitTop() {
    const Main& town = TycoonMgr::Instance().GetMain();
    return {town.GetTownExitRangeX(), town.TownExit().Max.y};
}

Vec2 Customer::ExitBottom() {
    const Main& town = TycoonMgr::Instance().GetMain();
    return {town.GetTownExitRangeX(), town.TownExit().Min.y};
}
