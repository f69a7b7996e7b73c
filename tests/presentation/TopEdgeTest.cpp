/*
 * Launches a full town at each of several window sizes and measures the widgets along its top
 * edge. SetUp leaves a settled town before each case, so the tests only read areas through See.
 * Gaps and heights are multiplied by the canvas scale, so one figure serves all the sizes.
 */
#include "engine/core/Files.h"
#include "engine/ui/Canvas.h"
#include "model/customers/Conversations.h"
#include "presentation/links/ConversationLink.h"
#include "support/PlayTest.h"

namespace {

/// The rank plate, the wallet and the top buttons share the top edge, which is 1920 units wide at 16:9 and narrower.
class TopEdgeTest : public PlayTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        const auto [width, height] = GetParam();
        Launch({.Settings = {.Player = "player", .Width = width, .Height = height},
                .Town = SharePath("source/tests/towns/full.json")});
        Settle();
    }
};

TEST_P(TopEdgeTest, TheWalletStandsClearOfTheRankAndTheTopButtons) {
    const float gap = 40 * Canvas::ScaleFactor();
    // The right-hand piece's left edge less the left-hand piece's right edge: an overlap gives a
    // negative number and fails just as a narrow gap does.
    EXPECT_GE(See("rt_coin").Area.Min.x - See("TownRank/_plate").Area.Max.x, gap);
    EXPECT_GE(See("btn_quest").Area.Min.x - See("UIWealth").Area.Max.x, gap);
    EXPECT_GE(See("txt_cash").Area.Size().y, 30 * Canvas::ScaleFactor()) << "its figures stay readable";
}

TEST_P(TopEdgeTest, AConversationsSkipCoversNoneOfIt) {
    ConversationLink::Show(eConversation::GuestAdsPigIntro_6);
    Wait(1);
    const Rect skip = See("btn_skip").Area;
    for (const std::string_view piece : {"TownRank/_plate", "UIWealth", "btn_quest", "btn_shop", "btn_menu"}) {
        EXPECT_TRUE(skip.Intersection(See(piece).Area).IsEmpty()) << piece;
    }
}

// Each pair is a width and a height, and each test runs once for each pair.
INSTANTIATE_TEST_SUITE_P(Sizes, TopEdgeTest,
                         testing::Values(std::pair{2360, 1080}, std::pair{1920, 1080}, std::pair{1024, 768},
                                         std::pair{900, 1000}));

}  // namespace
