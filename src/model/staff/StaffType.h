#pragma once

#include "engine/core/Enum.h"

/// The two staff members of each site.
NAMED_ENUM(eStaffType, None = -1, Site1StaffA, Site1StaffB, Site2StaffA, Site2StaffB, Site3StaffA, Site3StaffB,
           Site4StaffA, Site4StaffB, Site5StaffA, Site5StaffB, Max);
