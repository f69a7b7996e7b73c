#pragma once

#include <array>

#include "engine/core/Event.h"
#include "foundation/save/BaseData.h"
#include "model/wealth/TownAbility.h"

/// The levels of the five town abilities.
class TownAbilityData final : public BaseData {
public:
    static constexpr unsigned MAX_LEVEL = 10;
    static constexpr std::array<unsigned, MAX_LEVEL> LEVELUP_COST{30, 50, 70, 100, 140, 190, 250, 320, 400, 490};

    /// Level-ups have become cheaper. BtnFastLevelUp listens, and runs UpdateMinCost.
    Event<> OnCostsLowered;

    void Fields(Archive& a) override;

    unsigned GetLevel(eTownAbility ability) const;
    /// In minutes, seconds or percent, as the ability has it.
    float GetEffect(eTownAbility ability, int addLevel = 0) const;
    bool IsMaxLevel(eTownAbility ability) const { return GetLevel(ability) >= MAX_LEVEL; }
    /// In gems; 0 at the top level.
    unsigned GetLevelUpCost(eTownAbility ability) const;
    /// The caller takes the gems, and saves.
    void LevelUp(eTownAbility ability);

private:
    std::array<unsigned, ToInt(eTownAbility::Max)> _levels{};
};
