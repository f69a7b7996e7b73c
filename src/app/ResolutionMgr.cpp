/*
 * Compares the screen with the design size and hands the camera two ratios, again on any update
 * that finds the size changed.
 */
#include "app/ResolutionMgr.h"

#include "engine/render/Display.h"
#include "presentation/camera/CameraMgr.h"

REGISTER_COMPONENT(ResolutionMgr);

void ResolutionMgr::Init() {
    // On a 2048x1536 screen excess is about (1.15, 0.70), which gives a RATIO of about 0.61 and,
    // as a tall tablet, a CameraRatio of 1.25.
    _screen = Display::Instance().Size;
    const Vec2 excess = ProjectSize / _screen;
    RATIO = std::min(excess.x / excess.y, excess.y / excess.x);
    const bool tallTablet = excess.x > 1.02f && excess.y < 0.9f;
    CameraRatio = tallTablet ? 1.25f : 1;
    CameraMgr::Instance().SetScreenRatios(RATIO, CameraRatio);
}

void ResolutionMgr::Update() {
    if (Display::Instance().Size != _screen) Init();
}
