#include "model/TownFixture.h"
#include "model/mail/PostBoxData.h"

namespace {

using SaveStepTest = TownFixture;

std::string Stored(const std::string& key) {
    return PreferenceStore::Instance().GetString(key);
}

// A ticket spent on a boost, with a change to a third record that nothing marked: none of it reaches the store before
// the step ends, and all of it does then, in one flush.
TEST_F(SaveStepTest, AStepIsStoredWholeWhenItEndsAndNotBefore) {
    Wallet().AddItem(eAsset::AdsSkipTicket, 1);
    EndStep();
    const std::string wallet = Stored("WealthData");
    const std::string additional = Stored("AdditionalData");
    const std::string town = Stored("InGameData");

    Wallet().ConsumeItem(eAsset::AdsSkipTicket, 1);
    Data().Additional->AdsBuff.SetTime(eAdsBuff::SiteFee);
    ++Town().PickUpTrashCnt;
    EXPECT_EQ(Stored("WealthData"), wallet);
    EXPECT_EQ(Stored("AdditionalData"), additional);
    EXPECT_EQ(Stored("InGameData"), town);

    Restart();
    EXPECT_EQ(Wallet().AdsSkipTicket, 0U);
    EXPECT_TRUE(Data().Additional->AdsBuff.IsBuffOn(eAdsBuff::SiteFee));
    EXPECT_EQ(Town().PickUpTrashCnt, 1);
}

// What time changes by itself waits for the auto-save; what the player changes goes with the frame that changed it.
TEST_F(SaveStepTest, AFrameStoresWhatWasMarkedAndTimeWaitsForTheAutoSave) {
    Wait(1);
    const std::string auth = Stored("AuthData");
    Wait(3);
    EXPECT_EQ(Stored("AuthData"), auth);

    Wallet().AddGem(7);
    const unsigned gems = Wallet().Gem;
    Wait(0.1);
    EXPECT_NE(Stored("AuthData"), auth);
    EXPECT_NE(Stored("WealthData").find(fmt::format("\"Gem\":{}", gems)), std::string::npos);
}

}  // namespace
