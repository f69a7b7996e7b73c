/*
 * Fills and empties the tip jar, and counts how full it was at each collection. The content is a
 * multiple of the average site fee and not cash, so its worth follows that fee until it is
 * collected.
 */
#include "model/facilities/TipObjData.h"

#include "engine/core/Random.h"
#include "foundation/save/Archive.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/SavedLimits.h"

namespace {

/// In average site fees.
constexpr float LEAST_TIP = 0.7f;
constexpr float MOST_TIP = 0.8f;

}  // namespace

void TipObjData::Fields(Archive& a) {
    FacilityData::Fields(a);
    a.InRange("SavedCnt", SavedCnt, 0, MAX_SAVED_CNT);
    SkinFields(a);
    a.InRange("TipEarnedOver50PerCnt", TipEarnedOver50PerCnt, 0, MAX_SAVED_COUNT);
    a.InRange("TipEarned100PerCnt", TipEarned100PerCnt, 0, MAX_SAVED_COUNT);
}

void TipObjData::LevelUp(int addLv) {
    FacilityData::LevelUp(addLv);
    OnBuilt.Raise();
}

BigValue TipObjData::SavedCash() const {
    return BigValue(SavedCnt) * DataMgr::Instance().InGame->AverageAllSiteFee;
}

void TipObjData::AddTipCash(int cnt) {
    if (IsTipMax()) return;
    // One factor is drawn for the whole call: a count of 10 adds between 7 and 8 average fees, and
    // a jar at 149 stops at 150.
    SavedCnt = std::min(SavedCnt + Random::Range(LEAST_TIP, MOST_TIP) * static_cast<float>(cnt), MAX_SAVED_CNT);
    if (IsTipMax()) OnMaxTip.Raise();
    OnAddTipCash.Raise();
    DataMgr::Instance().InGame->LocalSave();
}

// SavedCash is zero after this call, so the amount to pay must be read before it.
void TipObjData::ReceiveTipCash() {
    // Both tallies need the content from before the reset. A full jar raises both, one at 80 only
    // the first.
    if (SavedCnt >= MAX_SAVED_CNT / 2) ++TipEarnedOver50PerCnt;
    if (IsTipMax()) ++TipEarned100PerCnt;
    SavedCnt = 0;
    OnAddTipCash.Raise();
    DataMgr::Instance().InGame->LocalSave();
}
