/*
 * Gives the tour's screens their shared way to the saved tour record, and turns an item into its
 * picture and its label.
 */
#include "minigames/tour/TourItems.h"

#include "engine/render/Sprite.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/sprites/SpriteMgr.h"

TouristAttractionData& TourRecord() {
    // A reference into the loaded game, so what a caller changes through it changes the record
    // itself.
    return DataMgr::Instance().InGame->Facility->TouristAttraction;
}

const Sprite* GetTouristItemIcon(eTouristItem item) {
    if (item == eTouristItem::None) return nullptr;
    const eAsset asset = TouristAttractionData::GetTouristItemAsset(item);
    // An item without an asset of its own is shown as a heart.
    return asset == eAsset::None ? Sprite::Get("hud/heart") : WealthSprite::GetAssetSprite(asset);
}

std::string GetTouristItemText(eTouristItem item) {
    const unsigned value = TouristAttractionData::GetTouristItemValue(item);
    return value == 1 ? "" : std::to_string(value);
}
