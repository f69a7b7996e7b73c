#pragma once

#include <vector>

#include "foundation/time/DateTime.h"
#include "model/customers/CustomerKind.h"
#include "model/facilities/FacilityData.h"
#include "model/save/NoticeState.h"
#include "model/wealth/Asset.h"

/// What a customer can pick up on the way to a tour.
NAMED_ENUM(eTouristItem, None = -1, Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10, Max);

/// Who is on tour, until when, and with what.
struct TouristInfoData {
    static constexpr size_t MAX_ITEM_CNT = 5;

    eCustomer CustomerType = eCustomer::None;
    DateTime EndTime;
    std::vector<eTouristItem> TouristItem;
    TimeSpan RemainingTourTime;

    void Fields(Archive& a);
    void Clean() { *this = {}; }
};

/// The tour stop, from which one customer at a time goes away for three hours.
class TouristAttractionData final : public FacilityData {
public:
    static constexpr TimeSpan TOUR_TIME{3LL * 3'600'000};

    TouristAttractionData() : FacilityData(eFacility::TouristAttraction) {}

    TouristInfoData TouristInfo1;

    /// For the function menu's dot.
    NoticeState Notice;
    /// The town's tour car hides on the first, and drives home on the second.
    Event<> OnTourStart;
    Event<> OnTourEnd;
    /// Each second of a tour, its last included: the touring panel shows the time.
    Event<> OnUpdateTime;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();
    void LevelUp(int addLv) override;

    bool IsTour1Touring() const { return HasTourist() && TouristInfo1.RemainingTourTime > TimeSpan{}; }
    bool IsEndTour1() const { return HasTourist() && !IsTour1Touring(); }
    void PlayTour(eCustomer customer, const std::vector<eTouristItem>& items);
    /// Pays an ended tour, empties the slot, and returns the intimacy gained.
    int FinishTourist();

    /// `None` for the items that are intimacy, which show as hearts.
    static eAsset GetTouristItemAsset(eTouristItem item);
    static unsigned GetTouristItemValue(eTouristItem item);

private:
    bool HasTourist() const { return TouristInfo1.CustomerType != eCustomer::None; }
    void PlayDecreaseTourTime();
    void CalculateRemainingTime();
    void DecreaseTourTime();
    void EndCountdown();

    bool _bCountingDown = false;
};
