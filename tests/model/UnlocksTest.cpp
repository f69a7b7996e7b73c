#include "model/TownFixture.h"
#include "model/facilities/BGMListData.h"
#include "model/save/AuthData.h"

namespace {

class UnlocksTest : public TownFixture {
protected:
    /// What only days and play raise, raised as far as a patient player would take it.
    static void PlayForAMonth() {
        Data().Additional->Attendance.AttendedCnt = 30;
        Data().Auth->TotalPlayTime = TimeSpan::FromDays(30);
        for (GuestData& guest : Customers().Guests) guest.MiniGameClearCount = 100;
        FacilitiesData& facilities = *Town().Facility;
        facilities.PrepIngredientsGame.ClearCnt = 100;
        facilities.TipObj.TipEarnedOver50PerCnt = 100;
        facilities.SpecialQuestBoard.QuestClearCnt = 100;
        for (SiteData& site : Town().Sites) site.PickedUpCashCnt = 1000;
    }

    /// A player who has every type may give the ground floors to one theme, which a customer waits for.
    static void GiveTheGroundFloorsToFood() {
        const auto food = std::ranges::find_if(Types().Stores, [](const StoreTypeData& type) {
            return type.IsOpen() && Util::GetStoreGroup(type.Info.StoreType) == eStoreGroup::Group5_Food;
        });
        ASSERT_NE(food, Types().Stores.end());
        for (SiteData& site : Town().Sites) site.Floors[0].ChangeStoreType(food->Info.StoreType);
    }
};

/// The guide builds the whole town; what it leaves locked must open with time and play alone.
TEST_F(UnlocksTest, AFinishedTownOpensEveryCustomerGuestStoreTypeAndTrack) {
    PlayTutorial();
    while (Guide().CurrentQuest && !HasFailure()) PlayGuideStep();
    PlayForAMonth();
    BGMListData& tracks = Town().Facility->BGMList;
    tracks.CheckLockCondition();
    Customers().CheckOpenConditionAllGuest();

    // Each kind met raises the honor, which may open another store type, whose stores bring another kind.
    for (int round = 0; round < 10; ++round) {
        Customers().CheckOpenConditionAllBaseCustomer();
        MeetNewcomers();
        for (CustomerData& customer : Customers().BaseCustomers) {
            if (customer.IsOpen()) customer.AddIntimacyTotalExp(1'000'000);
        }
        Wallet().CalculateAdditionalHonor(true);
        OpenStoreTypes();
    }
    ASSERT_NO_FATAL_FAILURE(GiveTheGroundFloorsToFood());
    MeetNewcomers();

    for (const CustomerData& customer : Customers().BaseCustomers) EXPECT_TRUE(customer.IsOpen()) << customer.Name();
    EXPECT_EQ(Customers().OpendGuestCustomers.size(), Customers().Guests.size());
    for (const StoreTypeData& type : Types().Stores) EXPECT_TRUE(type.IsOpen()) << type.Name();
    for (const eBGM track : EnumValues<eBGM>()) {
        EXPECT_NE(tracks.BGMStates[ToInt(track)], eBGMState::Lock) << EnumName(track);
    }
}

}  // namespace
