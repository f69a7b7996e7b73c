#pragma once

#include "model/facilities/FacilityData.h"

/// The tip jar, which leaving customers fill.
class TipObjData final : public FacilityData {
public:
    static constexpr float MAX_SAVED_CNT = 150;
    /// Percent: the bonus shown for a plain collection, and the one that an ad adds.
    static constexpr double TIP_ACCUMULATE_COEF = 20;
    static constexpr double TIP_ADS_COEF = 100;

    TipObjData() : FacilityData(eFacility::TipObj) {}

    /// In average site fees.
    float SavedCnt = 0;
    int TipEarnedOver50PerCnt = 0;
    int TipEarned100PerCnt = 0;

    /// When a tip is added, and when the jar is emptied.
    Event<> OnAddTipCash;
    Event<> OnMaxTip;
    Event<> OnBuilt;

    void Fields(Archive& a) override;
    void LevelUp(int addLv) override;
    int GetSkinCnt() const override { return 2; }

    BigValue SavedCash() const;
    bool IsTipMax() const { return SavedCnt >= MAX_SAVED_CNT; }
    void AddTipCash(int cnt);
    /// Empties the jar. The caller pays.
    void ReceiveTipCash();
};
