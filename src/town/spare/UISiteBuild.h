#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class SiteData;

/// A picture of the store on each floor of a site.
class UISiteBuild final : public Component {
public:
    void ShowItem(SiteData& data);

private:
    void Bind(Binder& bind) override;

    std::vector<Image*> img_views;
};
