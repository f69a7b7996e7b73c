#pragma once

#include "foundation/amounts/BigValue.h"

/// Where a floor or a stall starts on the fee and cost curves that all of them share.
struct FormulaPackage {
    int AddLevel = 0;

    /// `perLevel` is the curve's linear term.
    BigValue Fee(int level, int perLevel) const;
    /// The cash that the step from this level to the next takes.
    BigValue LevelUpCost(int level, float discountPercent) const;
    /// The cash that `steps` steps up from this level take together.
    BigValue LevelUpCosts(int level, int steps, float discountPercent) const;
};
