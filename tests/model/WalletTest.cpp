/*
 * Checks what the wallet holds: honor and levels, items, limits on counts, and the shares of
 * random rewards. Amounts go in through the Add calls and out through Subtract or ConsumeItem, and
 * the tests then read the fields, in one case after a restart. Rewards are drawn in thousands and
 * compared by share.
 */
#include <span>

#include "engine/core/Log.h"
#include "model/TownFixture.h"
#include "model/wealth/RewardFormula.h"

namespace {

using WalletTest = TownFixture;

TEST_F(WalletTest, HonorSetsTheLevel) {
    const struct {
        std::uint64_t Honor;
        int Level;
        std::uint64_t Remaining;
    } cases[] = {{299, 1, 299}, {300, 2, 0}, {1448, 3, 0}, {47913, 9, 11481}, {47914, 10, 0}, {50000, 10, 2086}};
    for (const auto& [honor, level, remaining] : cases) {
        // Honor is unsigned and added as a difference, so the cases must rise. At 47913, level 9
        // has 11481 left over; one more reaches level 10 and leaves 0.
        Wallet().AddPureHonor(honor - Wallet().TotalHonor());
        EXPECT_EQ(Wallet().TownLevel, level) << honor;
        EXPECT_EQ(Wallet().RemainingHonor, remaining) << honor;
    }
    EXPECT_EQ(Wallet().TownLevelAutoToutDelay, 36);
    EXPECT_EQ(Wallet().TownLevelAutoToutCustomerCnt, 3);
}

TEST_F(WalletTest, OnlyAnEarnedLevelIsCelebrated) {
    int celebrations = 0;
    Wallet().OnCelebrateRank.Add(this, [&] { ++celebrations; });
    // Set directly and followed by the load event, so level 4 is reached without a celebration.
    Wallet().PureHonor = 5000;
    Wallet().OnLoadCompleteEvent();
    EXPECT_EQ(Wallet().TownLevel, 4);
    EXPECT_TRUE(Customers().GetCustomer(eCustomer::Bear).IsSpawnAble());
    Wallet().AddPureHonor(1);
    EXPECT_EQ(celebrations, 0);
    Wallet().AddPureHonor(10'000);
    EXPECT_EQ(celebrations, 1);
}

TEST_F(WalletTest, EveryItemIsCountedApartAndStoredAtOnce) {
    // Each kind gets its own amount, so that two mixed up would show.
    for (const eAsset asset : EnumValues<eAsset>()) Wallet().AddItem(asset, 100 + ToInt(asset));
    Restart();
    for (const eAsset asset : EnumValues<eAsset>()) {
        const bool bItem = asset >= eAsset::StaffFood1 && asset != eAsset::StaffFood8 && asset != eAsset::ToutEnergy;
        EXPECT_EQ(Wallet().GetItemCnt(asset), bItem ? 100U + ToInt(asset) : 0U) << EnumName(asset);
    }
    EXPECT_EQ(Wallet().Gem, 106U);
    EXPECT_EQ(Wallet().Leaf, 0);
    EXPECT_EQ(Wallet().PureHonor, 0U);

    BuildFloor(0);
    Wallet().AddItem(eAsset::Cash, 5);
    // Cash is added in fees: 5 times 200.3446 on top of 1000. The cash added before a store stood
    // was worth nothing, so 1000 is still the base.
    EXPECT_NEAR(Wallet().Cash.ToDouble(), 1000 + 5 * 200.3446, 0.01);
}

TEST_F(WalletTest, CountsNeverWrapAndOverspendingIsLogged) {
    Wallet().SubtractGem(6);
    Wallet().ConsumeItem(eAsset::AdsSkipTicket, 1);
    Wallet().SubtractCash(1001);
    const std::vector<std::string> lines = Log::RecentLines();
    ASSERT_GE(lines.size(), 3U);
    // Other lines may stand before these in the log; last(3) needs the size asserted above.
    for (const std::string& line : std::span(lines).last(3)) EXPECT_NE(line.find("error: Spent "), std::string::npos);
    EXPECT_EQ(Wallet().Gem, 0U);
    EXPECT_EQ(Wallet().AdsSkipTicket, 0U);
    EXPECT_EQ(Wallet().Cash, 0);
    Wallet().AddGem(UINT_MAX);
    // Plain unsigned addition would come round to 1 here; the count stays at its limit.
    Wallet().AddGem(2);
    EXPECT_EQ(Wallet().Gem, UINT_MAX);
}

TEST_F(WalletTest, DrawsFollowTheirBands) {
    const auto share = [](const std::vector<RewardItemInfo>& rewards, eAsset kind) {
        return 100.0 * static_cast<double>(std::ranges::count(rewards, kind, &RewardItemInfo::AssetType)) /
               static_cast<double>(rewards.size());
    };
    const auto general = RewardFormula::GetRandomAssetGroup1(20'000, true, {30, 40});
    // 1.5 percent of 20,000 draws are 300; the tolerance of 0.5 allows 200 to 400.
    EXPECT_NEAR(share(general, eAsset::CashRewardTicket_A), 1.5, 0.5);
    EXPECT_NEAR(share(general, eAsset::AdsSkipTicket), 3.5, 0.5);
    EXPECT_NEAR(share(general, eAsset::Gem), 10, 1);
    EXPECT_NEAR(share(general, eAsset::PureHonor), 20, 1);
    EXPECT_EQ(share(general, eAsset::Leaf), 0);
    EXPECT_TRUE(std::ranges::all_of(general, [](const RewardItemInfo& reward) {
        // The lower end belongs to the range and the upper does not.
        return reward.AssetType != eAsset::Cash || (reward.CountOrValue >= 30 && reward.CountOrValue < 40);
    }));

    BuildFacility(eFacility::Stall1);
    const auto cards = RewardFormula::GetRandomAssetGroup2(20'000, true, {60, 70});
    EXPECT_NEAR(share(cards, eAsset::Gem), 5, 1);
    EXPECT_NEAR(share(cards, eAsset::Leaf), 17.5, 1);
    EXPECT_EQ(RewardFormula::GetRandomAssetGroup2(1000, false, {60, 70}).size(), 4U);
}

}  // namespace
