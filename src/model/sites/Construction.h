#pragma once

#include "foundation/time/DateTime.h"

/// A floor that is being built, saved as "2_03/05/2024 18:07:03_1".
struct Construction {
    /// Counted from 1.
    int FloorNum = 0;
    DateTime EndTime;
    int SpeedUpCnt = 0;

    static std::optional<Construction> Parse(std::string_view text);
    std::string ToString() const;
};
