/*
 * Draws random rewards: a roll picks the band, the band offers the kinds, and RewardCnt sets the
 * count. The two groups differ only in their bands.
 */
#include "model/wealth/RewardFormula.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/util/Util.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

namespace {

constexpr RewardRange DEFAULT_CASH{35, 50};
constexpr int GEM_CNT = 10;
constexpr int HONOR_CNT = 20;

/// The kinds that a roll up to the bound can give.
struct Band {
    // Upper end of the roll. Bands must stand in rising order, since the first match wins.
    float Bound;
    std::vector<eAsset> Kinds;
};

std::vector<eAsset> HonorOrLeaf() {
    // Leaf is offered only once the first stall is built.
    if (!DataMgr::Instance().InGame->Facility->GetStall(0).IsBuilt()) return {eAsset::PureHonor};
    return {eAsset::PureHonor, eAsset::Leaf};
}

std::vector<RewardItemInfo> Draw(std::vector<Band> bands, int resultCnt, bool overlap, RewardRange cash) {
    std::vector<RewardItemInfo> rewards;
    for (int i = 0; i < resultCnt; ++i) {
        const float roll = Util::RollPercent();
        // A band's chance is its bound less the one before it: 3, 10, 20, 40 and 100 give 3, 7,
        // 10, 20 and 60 percent. An emptied band passes its rolls on to the next.
        const auto band =
            std::ranges::find_if(bands, [roll](const Band& b) { return roll <= b.Bound && !b.Kinds.empty(); });
        if (band == bands.end()) {
            Log::Debug("Lower 100 : {}", roll);
            continue;
        }
        const eAsset kind = Random::Pick(band->Kinds);
        rewards.push_back({kind, RewardFormula::RewardCnt(kind, cash)});
        // Without overlap a kind comes once. When Cash is gone, rolls above 40 find nothing, so
        // fewer than resultCnt may return.
        if (!overlap) std::erase(band->Kinds, kind);
    }
    return rewards;
}

}  // namespace

namespace RewardFormula {

std::vector<RewardItemInfo> GetRandomAssetGroup1(int resultCnt, bool overlap, RewardRange cash) {
    return Draw({{3, {eAsset::CashRewardTicket_A, eAsset::LeafRewardTicket_A}},
                 {10, {eAsset::AdsSkipTicket, eAsset::AutoToutTicket}},
                 {20, {eAsset::Gem}},
                 {40, HonorOrLeaf()},
                 {100, {eAsset::Cash}}},
                resultCnt, overlap, cash);
}

std::vector<RewardItemInfo> GetRandomAssetGroup2(int resultCnt, bool overlap, RewardRange cash) {
    return Draw({{5, {eAsset::Gem}}, {40, HonorOrLeaf()}, {100, {eAsset::Cash}}}, resultCnt, overlap, cash);
}

int RewardCnt(eAsset rewardType, RewardRange cash) {
    // A Min of 0 means no range was given, so the default of 35 to 49 applies.
    if (cash.Min == 0) cash = DEFAULT_CASH;
    switch (rewardType) {
        case eAsset::Cash:
        case eAsset::Leaf: return Random::Range(cash.Min, cash.Max);
        case eAsset::Gem: return GEM_CNT;
        case eAsset::PureHonor: return HONOR_CNT;
        default: return 1;
    }
}

}  // namespace RewardFormula
