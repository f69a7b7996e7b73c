#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class SiteData;

/// A site's building drawn on a screen: base, floors with their stores and signs, and roof.
class SitePicture final : public Component {
public:
    /// Shows the site as it stands, or would stand, with this many floors.
    void Show(const SiteData& site, int floorCnt);
    /// Frames one floor; -1 frames none.
    void Highlight(int floorIdx);
    Image& View(int floorIdx) const { return *img_views[floorIdx]; }
    /// From the ground to the top of the roof, unscaled.
    float Height() const;

private:
    void Bind(Binder& bind) override;

    Image* img_base{};
    Image* img_roof{};
    Node* img_viewGlow{};
    std::vector<Node*> _floors;
    std::vector<Image*> img_views;
    std::vector<Image*> img_frames;
    std::vector<Node*> img_signBGs;
    std::vector<Image*> img_signs;
};
