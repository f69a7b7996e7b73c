/*
 * Slides the site's picture to the selected floor, then highlights that floor and runs a shine
 * over it. Init has to come before ChangeFloorStoreIdx, and a new selection stops the running
 * effects first.
 */
#include "management/floors/UIFloorStoreManageSite.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Ease.h"
#include "management/buildings/SitePicture.h"
#include "model/sites/SiteData.h"

REGISTER_COMPONENT(UIFloorStoreManageSite);

namespace {

constexpr float SLIDE_SECONDS = 1;
constexpr float SHINE_SECONDS = 1 / 1.5f;

}  // namespace

void UIFloorStoreManageSite::Bind(Binder& bind) {
    BIND(_rt, img_mold);
    bind.Attribute("floor-positions", _floorPositions);
    // Floors index this list directly, so a wrong count is reported at binding.
    if (_floorPositions.size() != SiteData::MAX_FLOOR_NUM) bind.Fail("floor-positions needs a position for each floor");
}

void UIFloorStoreManageSite::OnDisable() {
    StopEffects();
}

void UIFloorStoreManageSite::Init(const SiteData& site) {
    _siteData = &site;
    img_mold->Show(site, site.BuiltFloorNum);
    img_mold->Highlight(-1);
    _rt->Position = _floorPositions.front();
}

Image& UIFloorStoreManageSite::CurrentView() const {
    return img_mold->View(SelectedFSIdx);
}

void UIFloorStoreManageSite::ChangeFloorStoreIdx(int idx) {
    // Has to run before the index changes: it resets the shine on CurrentView, which is still the
    // old floor.
    StopEffects();
    if (idx != SelectedFSIdx) img_mold->Highlight(-1);
    SelectedFSIdx = idx;
    _slide = Tween::MoveLocal(*_rt, _floorPositions[idx], SLIDE_SECONDS).OnComplete([this] {
        img_mold->Highlight(SelectedFSIdx);
        Shine();
    });
}

void UIFloorStoreManageSite::OnPreview() {
    img_mold->Show(*_siteData, _siteData->BuiltFloorNum);
    // A slide still under way starts the shine itself when it ends.
    if (!_slide) Shine();
}

void UIFloorStoreManageSite::Shine() {
    _shine.Kill();
    _shine = Tween::Value(*this, 0, 1, SHINE_SECONDS, [this](float at) { CurrentView().Shine = at; })
                 .Ease(eEase::Linear)
                 .OnComplete([this] { CurrentView().Shine = 0; });
}

void UIFloorStoreManageSite::StopEffects() {
    _slide.Kill();
    _shine.Kill();
    // A shine killed halfway would leave its last value, such as 0.4, on the picture.
    CurrentView().Shine = 0;
}
