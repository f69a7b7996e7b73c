#pragma once

#include "engine/core/Enum.h"

/// Every currency and item that can be given.
NAMED_ENUM(eAsset, None = -1, Cash, Gem, Leaf, PureHonor, StaffFood1, StaffFood2, StaffFood3, StaffFood4, StaffFood5,
           StaffFood6, StaffFood7, StaffFood8, RewardStaffFood1, RewardStaffFood2, RewardStaffFood3, AutoToutTicket,
           CashRewardTicket_A, CashRewardTicket_B, CashRewardTicket_C, LeafRewardTicket_A, LeafRewardTicket_B,
           LeafRewardTicket_C, AdsSkipTicket, ToutEnergy, Max);

/// The foods that are stocked. Each is the asset of the same name.
NAMED_ENUM(eStaffFood, None = -1, StaffFood1, StaffFood2, StaffFood3, StaffFood4, StaffFood5, StaffFood6, StaffFood7,
           RewardStaffFood1, RewardStaffFood2, RewardStaffFood3, Max);
