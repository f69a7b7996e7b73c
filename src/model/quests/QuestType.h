#pragma once

#include "engine/core/Enum.h"

/// What a quest can count.
NAMED_ENUM(eQuest, None = -1, ToutCustomer, AutoTout, PlayPrepIngredients, KillFlyingCash, FloorStoreLevelUp, FeedStaff,
           PickUpNotPickedUpCash, PickUpNotPickedUpLeaf, Group1Customer, Group2Customer, Group3Customer, Group4Customer,
           Group5Customer, ClearDailyQuest, BuildSite, Attendance, ToutChatterCustomer, PlaySnakesLadders, WinCardGameA,
           WinCardGameB, ClearWhackAMole, KillDisrupter, ToutGuide, CustomerScreeCapture, GiveWaterToCustomer,
           StallLevelUp, StoreTypeLevelUp, ClearSpecialQuest, PickUpTrash, Max);
