#pragma once

#include "engine/core/Enum.h"

/// Every red dot that the records switch. Any layout shows one with `<image style="notice" badge="Quest"/>`.
NAMED_ENUM(eBadge, Function, PostBox, Attendance, PrepIngredients, TouristAttraction, Quest, DailyQuest, Achievement,
           GuideQuest, SpecialQuest, BuildingList, Site, Facility, StoreUpgrade, StoreGroup0, StoreGroup1, StoreGroup2,
           StoreGroup3, StoreGroup4, Customer, AutoTout, Shop, Max);
