#pragma once

#include "engine/core/Enum.h"

/// The five themes that store types share a bonus in.
NAMED_ENUM(eStoreGroup, None = -1, Group1_Snack, Group2_Craft, Group3_Leisure, Group4_Fantasy, Group5_Food, Max);

/// What a floor can sell, in the order of opening. The groups take turns.
NAMED_ENUM(eStoreType, None = -1, Donut, Flower, WaterGun, MagicItem, Ggochi, Candy, Clay, FishingRod, Hero, Brunch,
           IceCream, Glass, Toy, Game, ClamGrilled, Max);

namespace Util {

/// `None` for an empty floor.
constexpr eStoreGroup GetStoreGroup(eStoreType type) {
    if (type <= eStoreType::None || type >= eStoreType::Max) return eStoreGroup::None;
    return static_cast<eStoreGroup>(ToInt(type) % ToInt(eStoreGroup::Max));
}

/// The group's three store types, in the order of opening.
inline std::vector<eStoreType> GetStoresOfGroup(eStoreGroup group) {
    std::vector<eStoreType> types = EnumValues<eStoreType>();
    std::erase_if(types, [group](eStoreType type) { return GetStoreGroup(type) != group; });
    return types;
}

}  // namespace Util
