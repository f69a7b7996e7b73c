#include "engine/core/Files.h"
#include "engine/ui/Canvas.h"
#include "support/PlayTest.h"

namespace {

class WalletTest : public PlayTest, public testing::WithParamInterface<std::pair<int, int>> {};

// The rank plate, the wallet and the top buttons share the top edge, which is 1920 units wide at 16:9 and narrower.
TEST_P(WalletTest, StandsClearOfTheRankAndTheTopButtons) {
    const auto [width, height] = GetParam();
    Launch({.Settings = {.Player = "player", .Width = width, .Height = height},
            .Town = SharePath("source/tests/towns/full.json")});
    Settle();
    const float gap = 40 * Canvas::ScaleFactor();
    EXPECT_GE(See("rt_coin").Area.Min.x - See("TownRank/_plate").Area.Max.x, gap);
    EXPECT_GE(See("btn_quest").Area.Min.x - See("UIWealth").Area.Max.x, gap);
    EXPECT_GE(See("txt_cash").Area.Size().y, 30 * Canvas::ScaleFactor()) << "its figures stay readable";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WalletTest,
                         testing::Values(std::pair{2360, 1080}, std::pair{1920, 1080}, std::pair{1024, 768},
                                         std::pair{900, 1000}));

}  // namespace
