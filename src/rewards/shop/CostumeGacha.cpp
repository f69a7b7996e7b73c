/*
 * Picks a random costume that is still incomplete and adds a random number of pieces to it. The
 * candidates are gathered anew at each call, so a costume completed by one pick is out of the
 * next.
 */
#include "rewards/shop/CostumeGacha.h"

#include "engine/core/Random.h"
#include "foundation/util/Util.h"
#include "model/costumes/CostumesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

namespace {

// Matched by index with the percentages below, which add up to 100: 10 pieces come in 40 percent
// of picks.
constexpr std::array PIECE_CNTS{9u, 10u, 11u, 12u, 13u};
constexpr std::array PIECE_PERCENTS{20., 40., 20., 15., 5.};

/// A list for each type that has any.
std::vector<std::vector<CostumeData*>> IncompleteCostumes() {
    std::vector<std::vector<CostumeData*>> types;
    for (const eCostumeType type : EnumValues<eCostumeType>()) {
        std::vector<CostumeData*> costumes;
        for (CostumeData& costume : DataMgr::Instance().InGame->Costumes->GetCostumes(type)) {
            if (!costume.IsMaxCnt()) costumes.push_back(&costume);
        }
        // Pick draws from whichever list it lands on, so an empty one must not get in.
        if (!costumes.empty()) types.push_back(std::move(costumes));
    }
    return types;
}

unsigned GetRandomCostumeCnt() {
    // Falls back to the first entry, 9 pieces, if no percentage is hit.
    return PIECE_CNTS[Util::PickByPercent(PIECE_PERCENTS).value_or(0)];
}

}  // namespace

bool CostumeGacha::IsAnyLeft() {
    return !IncompleteCostumes().empty();
}

std::optional<CostumeGachaResult> CostumeGacha::Pick() {
    const auto types = IncompleteCostumes();
    if (types.empty()) return std::nullopt;
    // If one type has a single candidate and another has four, the single one has a chance of 1/2
    // and each of the four 1/8.
    CostumeData& costume = *Random::Pick(Random::Pick(types));
    // Built before AddPiece, so that it holds the count from before the pick.
    const CostumeGachaResult result{&costume, costume.CurrentPieceCnt(), GetRandomCostumeCnt()};
    costume.AddPiece(result.AddCnt);
    return result;
}
