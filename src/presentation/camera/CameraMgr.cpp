#include "presentation/camera/CameraMgr.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/popups/PopupMgr.h"

REGISTER_COMPONENT(CameraMgr);

namespace {

constexpr float MIN_CAMERA_SIZE = 6;
constexpr float MAX_CAMERA_SIZE = 17;
/// Where the camera may stand at those two sizes.
constexpr Rect NEAREST_DRAG_AREA{{-18, -13}, {18, 17}};
constexpr Rect FURTHEST_DRAG_AREA{{0, -2}, {0, 5}};

/// For each canvas unit that a finger moves, so that a window of any size feels the same.
constexpr float ZOOM_SPEED = 0.01f;
/// In world units a frame. The town catches up with a faster swipe over the next frames.
constexpr float LONGEST_DRAG_STEP = 1;

/// A focusing move ends this near to its target, or this far past the drag area's edge.
constexpr float FOCUS_REACH = 1;
constexpr float FOCUS_OVERRUN = 0.5f;

constexpr Vec2 INTRO_POS{0, -3};

/// In seconds.
constexpr float PAN_LINGER = 0.5f;

}  // namespace

void CameraMgr::Bind(Binder& bind) {
    bind.ByClass(_mainCamera);
}

void CameraMgr::Init() {
    ResetMainCameraOrthographicSize();
    _bTouchPause = false;
    PopupMgr::Instance().OnAddFirstPopupEvent.AddOnce(this, &CameraMgr::TouchPause);
    PopupMgr::Instance().OnCleanPopupEvent.AddOnce(this, &CameraMgr::TouchUnpause);
}

void CameraMgr::SetScreenRatios(float ratio, float cameraRatio) {
    const float designSize = Zoom() * _ratio;
    _ratio = ratio;
    _cameraRatio = cameraRatio;
    ResetMainCameraOrthographicSize(designSize);
}

float CameraMgr::GetOrthographicSize() const {
    return _mainCamera->Size;
}

float CameraMgr::Zoom() const {
    return _mainCamera->Size / _cameraRatio;
}

Vec2& CameraMgr::Position() const {
    return _mainCamera->GetNode().Position;
}

Vec2 CameraMgr::GetWorldToScreen(Vec2 pos) const {
    return _mainCamera->WorldToScreen(pos);
}

Vec2 CameraMgr::GetScreenToWorld(Vec2 pos) const {
    return _mainCamera->ScreenToWorld(pos);
}

float CameraMgr::FurthestRightInView() const {
    const Vec2 screen = Display::Instance().Size;
    const float widthPerHeight = screen.x / screen.y;
    // The edge moves in a straight line with the zoom, so one of the two ends of the zoom reaches furthest.
    const auto rightEdge = [&](float size, const Rect& dragArea) {
        return dragArea.Max.x + FOCUS_OVERRUN + size / _ratio * _cameraRatio * widthPerHeight;
    };
    return std::max(rightEdge(MIN_CAMERA_SIZE, NEAREST_DRAG_AREA), rightEdge(MAX_CAMERA_SIZE, FURTHEST_DRAG_AREA));
}

void CameraMgr::SetCameraOrthographicSize(float value) {
    _mainCamera->Size = value * _cameraRatio;
    OnUpdateMainCameraOrthographicSize.Raise();
}

void CameraMgr::ResetMainCameraOrthographicSize(float size) {
    SetCameraOrthographicSize((size == 0 ? DEFAULT_CAMERA_SIZE : size) / _ratio);
    SetDragArea();
}

void CameraMgr::MainCameraZoomOut(float duration, float resultSize) {
    Restart(cor_mainCameraZoomOut, ZoomOut(duration, resultSize));
}

Routine CameraMgr::ZoomOut(float duration, float resultSize) {
    co_await NextFrame();
    TweenSize(resultSize, duration);
}

Tween CameraMgr::TweenSize(float size, float duration) {
    Tween::Kill(*_mainCamera);
    return Tween::Value(*_mainCamera, _mainCamera->Size, size, duration,
                        [this](float now) { _mainCamera->Size = now; });
}

Vec2 CameraMgr::GetMainCameraPos() const {
    return Position();
}

void CameraMgr::SetMainCameraPos(Vec2 pos) {
    Position() = pos;
    SetClampMainCamera();
}

void CameraMgr::ResetMainCameraPos() {
    Position() = Vec2{0};
}

void CameraMgr::ShowIntroCamera() {
    Position() = INTRO_POS;
}

void CameraMgr::SetDragArea() {
    const float nearness = std::max(0.f, (MAX_CAMERA_SIZE - Zoom() * _ratio) / (MAX_CAMERA_SIZE - MIN_CAMERA_SIZE));
    _dragArea = {glm::mix(FURTHEST_DRAG_AREA.Min, NEAREST_DRAG_AREA.Min, nearness),
                 glm::mix(FURTHEST_DRAG_AREA.Max, NEAREST_DRAG_AREA.Max, nearness)};
}

void CameraMgr::SetClampMainCamera() {
    Position() = glm::clamp(Position(), _dragArea.Min, _dragArea.Max);
}

void CameraMgr::Update() {
    const std::vector<Touch>& touches = Input::Instance().Touches();
    const bool listens = !_bTouchPause && !_bOnTutorial;
    if (listens && touches.size() == 1) return Drag(touches[0]);
    _fingerId.reset();
    // A moment after the finger lets go, the town is drawn where the camera stands again, unless the next stroke of
    // the pan has begun: that goes on from what was kept.
    _sincePanned += DeltaTime();
    if (touches.size() > 1) _mainCamera->IsPanning = false;
    if (!listens || _sincePanned > PAN_LINGER) EndPan();
    if (listens && touches.size() == 2) Pinch(touches[0], touches[1]);
}

// A drag that began on the town goes on under any widget that it crosses.
void CameraMgr::Drag(const Touch& touch) {
    // While the finger is down and has moved, the town is drawn by whole pixels.
    if (_fingerId == touch.Id && touch.Phase != eTouchPhase::Ended && touch.Position != touch.Start) {
        _mainCamera->IsPanning = true;
        _sincePanned = 0;
    } else {
        _sincePanned += DeltaTime();
        if (_sincePanned > PAN_LINGER) EndPan();
    }
    if (touch.BeganOverWidget) return;
    if (touch.Phase == eTouchPhase::Began) {
        _fingerId = touch.Id;
        _heldPoint = GetScreenToWorld(touch.Position);
        ParticleMgr::Instance().ShowParticle(eParticle::ClickPad, _heldPoint);
    } else if (touch.Id == _fingerId) {
        const Vec2 wanted = Position() + _heldPoint - GetScreenToWorld(touch.Position);
        const Rect area = Display::Instance().MayPan() ? WholePixelDragArea() : _dragArea;
        const Vec2 allowed = glm::clamp(wanted, area.Min, area.Max);
        // At the edge the finger slips, so that turning back moves the town at once.
        _heldPoint += allowed - wanted;
        if (touch.Position != touch.Start) Position() = MoveTowards(Position(), allowed, LONGEST_DRAG_STEP);
    }
}

void CameraMgr::EndPan() {
    if (!std::exchange(_mainCamera->IsPanning, false)) return;
    // Where the town could not be drawn panned, it was drawn where the camera stands.
    if (!Display::Instance().MayPan()) return;
    // The town was drawn moved by whole pixels. The camera goes there, so that the town does not move by a part of a
    // pixel when it is drawn where the camera stands again. The drag kept those pixels inside the drag area, but on an
    // axis where the area holds none.
    const Affine view = _mainCamera->View(Display::Instance().Bounds());
    const Vec2 rounded = Position() + (view.Origin - glm::round(view.Origin)) / Vec2{view.X.x, view.Y.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (rounded[axis] >= _dragArea.Min[axis] && rounded[axis] <= _dragArea.Max[axis]) {
            Position()[axis] = rounded[axis];
        }
    }
}

// The edge of the drag area seldom falls on a whole pixel. A finger pushed against it stops at the last whole pixel
// inside, where the pan draws the town and where the camera can stay once it lets go.
Rect CameraMgr::WholePixelDragArea() const {
    const Affine view = _mainCamera->View(Display::Instance().Bounds());
    const Vec2 perUnit{view.X.x, view.Y.y};
    // Where the world's (0, 0) falls on the screen goes down as the camera goes up.
    const auto originAt = [&](Vec2 position) { return view.Origin - (position - Position()) * perUnit; };
    const auto positionAt = [&](Vec2 origin) { return Position() + (view.Origin - origin) / perUnit; };
    const Vec2 highest = glm::ceil(originAt(_dragArea.Max));
    const Vec2 lowest = glm::floor(originAt(_dragArea.Min));
    Rect area = _dragArea;
    for (int axis = 0; axis < 2; ++axis) {
        if (highest[axis] > lowest[axis]) continue;
        area.Max[axis] = std::min(positionAt(highest)[axis], _dragArea.Max[axis]);
        area.Min[axis] = std::max(positionAt(lowest)[axis], _dragArea.Min[axis]);
    }
    return area;
}

void CameraMgr::Pinch(const Touch& first, const Touch& second) {
    if (first.IsOverWidget || second.IsOverWidget) return;
    const float before = glm::distance(first.Position - first.Delta, second.Position - second.Delta);
    const float change = (before - glm::distance(first.Position, second.Position)) / Canvas::ScaleFactor();
    SetCameraOrthographicSize(
        std::clamp(Zoom() + change * ZOOM_SPEED, MIN_CAMERA_SIZE / _ratio, MAX_CAMERA_SIZE / _ratio));
    SetDragArea();
    SetClampMainCamera();
}

void CameraMgr::MainCameraFocusing(Vec2 pos, Action callBack, float duration, float zoomSize) {
    _bTouchPause = true;
    OnBlockTownTaps.Raise(true);
    StartFocusing(pos, std::move(callBack), duration, zoomSize);
}

void CameraMgr::MainCameraFocusingForTutorial(Vec2 pos, Action callBack) {
    StartFocusing(pos, std::move(callBack), 0, 0);
}

void CameraMgr::StartFocusing(Vec2 pos, Action callBack, float duration, float zoomSize) {
    _mainCamera->IsPanning = false;
    // A callback may itself ask for a move.
    while (_mainCameraFocusingCallBack) Invoke(std::exchange(_mainCameraFocusingCallBack, {}));
    cor_mainCameraFocusing.Stop();
    _mainCameraFocusingCallBack = std::move(callBack);

    if (zoomSize > 0) TweenSize(zoomSize, duration).OnUpdate([this] { OnUpdateMainCameraOrthographicSize.Raise(); });
    _focusMove.Kill();
    _focusMove = Tween::MoveLocal(_mainCamera->GetNode(), pos, duration);
    Restart(cor_mainCameraFocusing, Focus(pos));
}

Routine CameraMgr::Focus(Vec2 target) {
    while (glm::distance(Position(), target) > FOCUS_REACH) {
        const Vec2 before = Position();
        SetClampMainCamera();
        if (glm::distance(before, Position()) > FOCUS_OVERRUN || !_focusMove) break;
        co_await NextFrame();
    }
    _focusMove.Kill();
    SetClampMainCamera();
    Invoke(std::exchange(_mainCameraFocusingCallBack, {}));
    // The callback began another move, which will give touch back itself.
    if (_focusMove) co_return;
    _bTouchPause = false;
    OnBlockTownTaps.Raise(false);
}

void CameraMgr::PlayCameraShake(float during, float power) {
    if (!cor_mainCameraShake) _shakeOrigin = Position();
    Restart(cor_mainCameraShake, Shake(during, power));
}

Routine CameraMgr::Shake(float during, float power) {
    for (; during > 0; during -= DeltaTime()) {
        Position() = _shakeOrigin + Random::InsideUnitCircle() * power;
        co_await NextFrame();
    }
    Position() = _shakeOrigin;
}
