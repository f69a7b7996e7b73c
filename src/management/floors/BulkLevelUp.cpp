/*
 * Turns one press into a purchase of 100, 10 or 1 levels. Both Buy overloads follow the same path:
 * LevelsToBuy picks the step, PriceOf prices it, and the levels are granted, saved and announced
 * inside the payment's callback.
 */
#include "management/floors/BulkLevelUp.h"

#include "foundation/amounts/BigValue.h"
#include "model/facilities/FacilitiesData.h"
#include "model/facilities/StallData.h"
#include "model/save/DataMgr.h"
#include "model/stores/FloorStoreData.h"
#include "model/town/InGameData.h"
#include "model/wealth/Balance.h"
#include "model/wealth/WealthData.h"
#include "presentation/messages/UIMessages.h"

namespace {

template <class Target>
int LevelsToBuy(const Target& target) {
    // Tried from large to small, so the first step whose scaled price fits the wallet wins.
    for (const int levels : {100, 10}) {
        if (DataMgr::Instance().Wealth->IsEnoughCash(target.GetLevelUpCostFormula(levels) *
                                                     Util::LEVELUP_ABLE_CONDITION))
            return levels;
    }
    return 1;
}

template <class Target>
BigValue PriceOf(const Target& target, int levels) {
    // A single level costs the stored LevelUpCost, the same figure that the level tab's CanPay
    // checks.
    return levels == 1 ? target.LevelUpCost : target.GetSumLevelUpCost(levels);
}

}  // namespace

void BulkLevelUp::Buy(FloorStoreData& floor, bool showEffectInTown) {
    DataMgr& data = DataMgr::Instance();
    const int levels = LevelsToBuy(floor);
    // The callback borrows levels and data by reference, so it has to run before Buy returns.
    data.Wealth->SubtractCash(PriceOf(floor, levels), [&] {
        data.InGame->FloorStoreLevelUp(floor.SiteIdx, floor.FloorIdx, levels, showEffectInTown);
        data.LocalSave();
        UIMessages::ShowFSLevelUpMessage(floor, levels, UIMessages::USUAL_SECONDS);
    });
}

void BulkLevelUp::Buy(StallData& stall) {
    DataMgr& data = DataMgr::Instance();
    const int levels = LevelsToBuy(stall);
    data.Wealth->SubtractCash(PriceOf(stall, levels), [&] {
        data.InGame->Facility->FacilityLevelUp(stall.Type, levels);
        data.LocalSave();
        UIMessages::ShowStallLevelUpMessage(stall, levels, UIMessages::USUAL_SECONDS);
    });
}
