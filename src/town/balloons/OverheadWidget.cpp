#include "town/balloons/OverheadWidget.h"

#include "engine/scene/Binder.h"
#include "presentation/camera/CameraMgr.h"

void OverheadWidget::Bind(Binder& bind) {
    bind.Attribute("min-scale", _minScale);
    bind.Attribute("max-scale", _maxScale);
}

void OverheadWidget::OnCreate() {
    CameraMgr::Instance().OnUpdateMainCameraOrthographicSize.Add(this, &OverheadWidget::SetScaleToOrthographicSize);
    SetScaleToOrthographicSize();
}

void OverheadWidget::Follow(const Node& anchor) {
    trs_balloonPos = &anchor;
    LateUpdate();
}

void OverheadWidget::LateUpdate() {
    GetNode().SetWorldPosition(CameraMgr::Instance().GetWorldToScreen(trs_balloonPos->WorldPosition()));
}

void OverheadWidget::SetScaleToOrthographicSize() {
    const float zoom = CameraMgr::DEFAULT_CAMERA_SIZE / CameraMgr::Instance().GetOrthographicSize();
    GetNode().Scale = Vec2{std::clamp(zoom, _minScale, _maxScale)};
}
