/*
 * Looks up where a kind of customer may pay extra and tests a store visit against it. Whether the
 * extra is really paid is left to the roll in CustomerData.
 */
#include "model/customers/CustomerBonus.h"

CustomerBonus CustomerBonus::Of(eCustomer kind) {
    using enum eWhere;
    switch (kind) {
        case eCustomer::Raccoondog:
        case eCustomer::Koala: return {"CustomerBonus1", InGroup, eStoreGroup::Group1_Snack};
        // A term without a place: no fee grows, and the kind has an entry in DAILY_GIFTS instead.
        case eCustomer::Cat: return {"CustomerBonus2"};
        case eCustomer::Weasel:
        case eCustomer::Pig: return {"CustomerBonus3", InGroup, eStoreGroup::Group5_Food};
        case eCustomer::Bear:
        case eCustomer::Wolf:
        case eCustomer::Pelkin:
        case eCustomer::Deer: return {"CustomerBonus4", EveryStore};
        case eCustomer::Hedgehog: return {.Term = "CustomerBonus5", .Where = NthStore, .Nth = 2};
        case eCustomer::Dog: return {"CustomerBonus6", InGroup, eStoreGroup::Group3_Leisure};
        case eCustomer::Penguin: return {"CustomerBonus7", InGroup, eStoreGroup::Group2_Craft};
        case eCustomer::Sheep: return {"CustomerBonus8", InGroup, eStoreGroup::Group4_Fantasy};
        case eCustomer::Fox: return {.Term = "CustomerBonus9", .Where = NthStore, .Nth = 3};
        case eCustomer::Ostrich: return {"CustomerBonus10"};
        case eCustomer::GrayRabbit:
        case eCustomer::OrangeTabbyCat:
        case eCustomer::WelshCorgi: return {"CustomerBonus11", EveryStall};
        // This also covers `None`, the type of a guest, so guests never pay extra.
        default: return {};
    }
}

bool CustomerBonus::AppliesInStore(eStoreGroup group, int visitedFSCnt) const {
    // The count must match exactly: with Nth 2, a count of 1 or 3 gets nothing. EveryStall is
    // false here, since stall fees test for it themselves.
    return Where == eWhere::EveryStore || (Where == eWhere::InGroup && group == Group) ||
           (Where == eWhere::NthStore && visitedFSCnt == Nth);
}
