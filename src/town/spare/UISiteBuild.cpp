/*
 * Gives each view the picture for the floor at the same index. The site needs at least as many
 * floors as there are views, or at() throws.
 */
#include "town/spare/UISiteBuild.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "model/sites/SiteData.h"
#include "model/stores/FloorStoreData.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(UISiteBuild);

void UISiteBuild::Bind(Binder& bind) {
    BIND(img_views);
}

void UISiteBuild::ShowItem(SiteData& data) {
    for (size_t idx = 0; Image * view : img_views) {
        view->SetSprite(SiteSprite::GetStoreView(data.Floors.at(idx++).StoreType));
    }
}
