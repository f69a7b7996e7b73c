/*
 * Draws a site from stacked sprites, using parallel lists with one entry per floor. Show chooses
 * the sprites and places the roof; Highlight and Height then build on that layout.
 */
#include "management/buildings/SitePicture.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "model/sites/SiteData.h"
#include "model/stores/FloorStoreData.h"
#include "presentation/sprites/SpriteMgr.h"
#include "town/sites/FloorPlan.h"

REGISTER_COMPONENT(SitePicture);

void SitePicture::Bind(Binder& bind) {
    BIND(img_base, img_roof, img_viewGlow, _floors, img_views, img_frames, img_signBGs, img_signs);
}

void SitePicture::Show(const SiteData& site, int floorCnt) {
    // Sprite names count from 1, so the site with index 0 uses sites/Base1, sites/Roof1 and
    // sites/Floor1.
    const int number = site.SiteIdx + 1;
    img_base->SetSprite(fmt::format("sites/Base{}", number));
    img_roof->SetSprite(fmt::format("sites/Roof{}", number));
    // Floor positions count from 0, so with 3 floors at 0 to 2 the roof sits at position 3, right
    // above the last one.
    img_roof->GetNode().Position = FloorPlan::FloorPos(floorCnt) * CANVAS_UNITS_PER_WORLD_UNIT;
    for (int i = 0; i < std::ssize(_floors); ++i) {
        // Hidden floors are read too, so site.Floors needs at least as many entries as _floors,
        // whatever floorCnt is.
        const FloorStoreData& floor = site.Floors[i];
        _floors[i]->SetActive(i < floorCnt);
        img_frames[i]->SetSprite(fmt::format("sites/Floor{}", number));
        img_views[i]->SetSprite(SiteSprite::GetStoreView(floor.StoreType));
        img_signs[i]->SetSprite(Sprite::Find("signs/" + EnumName(floor.StoreType)));
        img_signBGs[i]->SetActive(floor.IsStoreNotNone());
    }
}

void SitePicture::Highlight(int floorIdx) {
    img_viewGlow->SetActive(floorIdx >= 0);
    if (floorIdx >= 0) img_viewGlow->Position = _floors[floorIdx]->Position;
}

// Valid only after Show, which sets both the roof's sprite and its position.
float SitePicture::Height() const {
    return img_roof->GetNode().Position.y + img_roof->GetSprite()->Bounds.Max.y;
}
