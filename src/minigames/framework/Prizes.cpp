/*
 * Passes a game's outcome to the guest's record and its prizes to the wealth effects. Saving is
 * left to the callers.
 */
#include "minigames/framework/Prizes.h"

#include "model/customers/CustomersData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/ads/AdsMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"

void Prizes::Report(eGuest guest, bool won) {
    DataMgr::Instance().InGame->Customers->GetGuest(guest).MiniGameResult(won);
}

void Prizes::Grant(const RewardItemInfo& prize, Vec2 from, int icons) {
    // The count is narrowed to 64 bits, so it must fit.
    Util::AddItemShowEffect(prize.AssetType, prize.CountOrValue.ToInt64(), from, icons);
}

void Prizes::GrantRaisedCash(const BigValue& fees, Vec2 from, int icons) {
    // The argument is a number of average fees, not money: 3 at an average of 200 gives 600 before
    // the ad buff.
    const BigValue cash = DataMgr::Instance().InGame->AverageAllSiteFee * fees;
    GoUpWealthEffect::Instance().ShowEffectToCash(icons, from, AdsMgr::CalculateCashToAdsBuff(cash));
}
