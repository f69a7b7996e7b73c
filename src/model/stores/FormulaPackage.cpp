/*
 * Evaluates one steep curve shape with two sets of constants, one for fees and one for level-up
 * costs. AddLevel shifts the starting point: with 10, level 5 is read at 15.
 */
#include "model/stores/FormulaPackage.h"

#include <cmath>

#include "model/wealth/Balance.h"

namespace {

/// a⁷ × Scale × (a + 1)^Steepening + a × perLevel
struct Curve {
    static constexpr double POWER = 7;

    double Scale;
    double Steepening;

    double At(double a, int perLevel) const {
        return std::pow(a, POWER) * Scale * std::pow(a + 1, Steepening) + a * perLevel;
    }
};

constexpr Curve FEE{0.3, 0.2};
constexpr Curve COST{0.6, 0.49};

}  // namespace

BigValue FormulaPackage::Fee(int level, int perLevel) const {
    return FEE.At(level + AddLevel, perLevel);
}

BigValue FormulaPackage::LevelUpCost(int level, float discountPercent) const {
    const BigValue base = COST.At(level + AddLevel, Util::BALANCE_BASE_COST);
    // The discount is in percent: 25 leaves three quarters of the base.
    return base - base * (discountPercent * 0.01);
}

BigValue FormulaPackage::LevelUpCosts(int level, int steps, float discountPercent) const {
    // Each step is priced at the level it leaves, so 3 steps from level 5 add the costs at 5, 6
    // and 7.
    BigValue sum;
    for (int step = 0; step < steps; ++step) sum += LevelUpCost(level + step, discountPercent);
    return sum;
}
