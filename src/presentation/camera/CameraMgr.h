#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "foundation/objects/Singleton.h"

class Camera;
struct Touch;

/// Pans and zooms the town camera by touch, keeps it over the town, and carries it to points of interest.
class CameraMgr final : public Singleton<CameraMgr> {
public:
    static constexpr float DEFAULT_CAMERA_SIZE = 9;

    /// The widgets over customers listen.
    Event<> OnUpdateMainCameraOrthographicSize;
    /// True when a focusing move begins, false when any ends. The town's tap router listens.
    Event<bool> OnBlockTownTaps;

    void Init();
    /// Before Init, and whenever the window changes shape.
    void SetScreenRatios(float ratio, float cameraRatio);

    Camera& MainCamera() const { return *_mainCamera; }
    /// Half the height of the view, in world units.
    float GetOrthographicSize() const;
    /// In pixels, y up.
    Vec2 GetWorldToScreen(Vec2 pos) const;
    Vec2 GetScreenToWorld(Vec2 pos) const;
    /// The furthest right that the player can see of the town, at any zoom and pan, in world units.
    float FurthestRightInView() const;

    void SetCameraOrthographicSize(float value);
    /// 0 means the default.
    void ResetMainCameraOrthographicSize(float size = 0);
    void MainCameraZoomOut(float duration, float resultSize);

    Vec2 GetMainCameraPos() const;
    void SetMainCameraPos(Vec2 pos);
    void ResetMainCameraPos();
    void ShowIntroCamera();
    void SetDragArea();
    void SetClampMainCamera();

    /// A move that replaces another runs that one's callback first. A zoomSize of 0 keeps the zoom.
    void MainCameraFocusing(Vec2 pos, Action callBack, float duration, float zoomSize = 0);
    void MainCameraFocusingForTutorial(Vec2 pos, Action callBack);
    void PlayCameraShake(float during, float power);

    void TouchPause() { _bTouchPause = true; }
    void TouchUnpause() { _bTouchPause = false; }
    void SetTutorialFlag(bool on) { _bOnTutorial = on; }

private:
    void Bind(Binder& bind) override;
    void Update() override;
    void Drag(const Touch& touch);
    void Pinch(const Touch& first, const Touch& second);
    /// Once a pan is over: the town is drawn where the camera stands from then on.
    void EndPan();
    /// The drag area shrunk to the positions where the town lies on whole pixels, by under a pixel each way; on an
    /// axis where it holds no such position, the drag area's own.
    Rect WholePixelDragArea() const;
    /// The size before the camera ratio: what the zoom limits and the drag area go by.
    float Zoom() const;
    Vec2& Position() const;
    void StartFocusing(Vec2 pos, Action callBack, float duration, float zoomSize);
    Routine Focus(Vec2 target);
    Tween TweenSize(float size, float duration);
    Routine ZoomOut(float duration, float resultSize);
    Routine Shake(float during, float power);

    Camera* _mainCamera{};
    float _ratio = 1;
    float _cameraRatio = 1;
    Rect _dragArea;
    std::optional<int> _fingerId;
    /// The point of the town that stays under the finger.
    Vec2 _heldPoint{0};
    Vec2 _shakeOrigin{0};
    /// Seconds since a finger last panned the town.
    float _sincePanned = 0;
    bool _bTouchPause = false;
    bool _bOnTutorial = false;
    TaskHandle cor_mainCameraShake;
    TaskHandle cor_mainCameraFocusing;
    TaskHandle cor_mainCameraZoomOut;
    Action _mainCameraFocusingCallBack;
    Tween _focusMove;
};
