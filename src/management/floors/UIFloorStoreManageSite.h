#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;
class SiteData;
class SitePicture;

/// The floor-store popup's picture of the site, which slides to the selected floor and lights it up.
class UIFloorStoreManageSite final : public Component {
public:
    void Init(const SiteData& site);
    void ChangeFloorStoreIdx(int idx);
    /// Shows the store that the selected floor has just been given.
    void OnPreview();
    Image& CurrentView() const;

    int SelectedFSIdx = 0;

private:
    void Bind(Binder& bind) override;
    void OnDisable() override;
    void Shine();
    void StopEffects();

    Node* _rt{};
    SitePicture* img_mold{};
    std::vector<Vec2> _floorPositions;
    const SiteData* _siteData{};
    Tween _slide;
    Tween _shine;
};
