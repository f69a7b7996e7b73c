#include "rewards/shop/CostumeGacha.h"

#include "engine/core/Random.h"
#include "foundation/util/Util.h"
#include "model/costumes/CostumesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

namespace {

constexpr unsigned FEWEST_PIECES = 9;
/// For the fewest pieces, one more, and so on.
constexpr std::array PIECE_PERCENTS{20.0, 40.0, 20.0, 15.0, 5.0};

/// By type, leaving out the types that are complete.
std::vector<std::vector<CostumeData*>> Incomplete() {
    std::vector<std::vector<CostumeData*>> types;
    for (const eCostumeType type : EnumValues<eCostumeType>()) {
        std::vector<CostumeData*> costumes;
        for (CostumeData& costume : DataMgr::Instance().InGame->Costumes->GetCostumes(type)) {
            if (!costume.IsMaxCnt()) costumes.push_back(&costume);
        }
        if (!costumes.empty()) types.push_back(std::move(costumes));
    }
    return types;
}

}  // namespace

bool CostumeGacha::IsAnythingLeft() {
    return !Incomplete().empty();
}

std::optional<CostumeGachaResult> CostumeGacha::Pick() {
    const auto types = Incomplete();
    if (types.empty()) return std::nullopt;
    CostumeData& costume = *Random::Pick(Random::Pick(types));
    const auto pieces = FEWEST_PIECES + static_cast<unsigned>(Util::PickByPercent(PIECE_PERCENTS).value_or(0));
    const CostumeGachaResult result{&costume, costume.CurrentPieceCnt(), pieces};
    costume.AddPiece(pieces);
    return result;
}
