#pragma once

#include "model/customers/CustomerKind.h"
#include "model/stores/StoreType.h"

/// Where a kind of customer may pay more than the fee, and the term that says so.
struct CustomerBonus {
    enum class eWhere { Nowhere, InGroup, EveryStore, NthStore, EveryStall };

    /// Empty for a kind with no bonus.
    std::string_view Term;
    eWhere Where = eWhere::Nowhere;
    eStoreGroup Group = eStoreGroup::None;
    int Nth = 0;

    static CustomerBonus Of(eCustomer kind);
    bool AppliesInStore(eStoreGroup group, int visitedFSCnt) const;
};
