#pragma once

#include <string>

class StaffData;

namespace StrUtil {

/// Which floor has to be built before this member can be hired.
std::string GetStaffLockCondition(const StaffData& staff);

}  // namespace StrUtil
