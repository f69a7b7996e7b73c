#pragma once

#include "model/conditions/OpenCondition.h"
#include "model/costumes/Buff.h"
#include "model/stores/StoreType.h"

/// What clearing one group of trees waits for.
struct ExpandInfo {
    std::vector<OpenCondition> OpenConditions;
};

/// What a store type waits for, besides honor.
struct StoreInfo {
    eStoreGroup StoreGroup = eStoreGroup::None;
    eStoreType StoreType = eStoreType::None;
    std::vector<OpenCondition> OpenConditions;
};

/// What a facility waits for and, for a stall, how it serves.
struct FacilityInfo {
    eFacility Type = eFacility::None;
    int VisitableCustomerCnt = 0;
    float UsingTime = 0;
    std::vector<OpenCondition> OpenConditions;
};

/// How likely and how large a customer's bonus is, by intimacy.
class CustomerBuffInfo {
public:
    /// Levels 1 to 3, 4 to 6, 7 to 9, and 10.
    static constexpr size_t BAND_CNT = 4;

    CustomerBuffInfo() = default;
    /// Each table is empty, or has one entry, or one for each band.
    CustomerBuffInfo(std::vector<double> valueTable, std::vector<double> probability);

    double GetValue(int level) const { return AtLevel(_valueTable, level); }
    /// In percent.
    double GetProbability(int level) const { return AtLevel(_probability, level); }

private:
    static double AtLevel(const std::vector<double>& table, int level);

    std::vector<double> _valueTable;
    std::vector<double> _probability;
};

/// What a customer kind waits for, and its bonus.
struct CustomerInfo {
    eCustomer Type = eCustomer::None;
    std::vector<OpenCondition> OpenConditions;
    CustomerBuffInfo Buff;
};

/// What a guest waits for.
struct GuestInfo {
    eGuest Type = eGuest::None;
    std::vector<OpenCondition> OpenConditions;
};

/// The fee bonus of one costume.
struct StaffCostumeInfo {
    eBuff BuffType = eBuff::None;
    /// Percent for each level.
    double Value = 0;
};

/// What a music track waits for.
struct BGMInfo {
    std::vector<OpenCondition> OpenConditions;
};
