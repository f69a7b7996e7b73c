/*
 * Tests what is tapped in the town itself: piles of cash and leaves, floors, litter, the flying
 * bag and the groves. A test sets up the model, in several cases restarts so that the view has to
 * come from the save, and then taps with the camera on the thing. The outcome is read from the
 * wallet, the model or a counter hung on an event. Views are looked up and handlers added after
 * the restart, since they belong to the running game.
 */
#include <fmt/format.h>

#include "engine/physics/Physics.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/quests/GameEvents.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/popups/UIPopups.h"
#include "support/PlayTest.h"
#include "town/facilities/FacilityParent.h"
#include "town/facilities/Stall.h"
#include "town/flyingcash/FlyingCash.h"
#include "town/piles/FacilityNotPickedUpCash.h"
#include "town/piles/SiteNotPickedUpCash.h"
#include "town/piles/SiteNotPickedUpCashParent.h"
#include "town/sites/Site.h"
#include "town/sites/SiteParent.h"
#include "town/trash/TrashController.h"

namespace {

class TownPlacesTest : public PlayTest, public Tracked {
protected:
    static InGameData& Town() { return *Data().InGame; }
    static WealthData& Wallet() { return *Data().Wealth; }
    // Looks the pile up anew on each call, so it can be used on both sides of a restart. Only the
    // first site's piles are reached.
    static SiteNotPickedUpCash& Pile(int idx) {
        return *SiteParent::Instance().GetSite(0)._notPickedUpCashParent->_cashes[idx];
    }

    /// Brings a point of the world into view, and returns where it is on the screen.
    Vec2 LookAt(Vec2 pos) {
        CameraMgr::Instance().SetMainCameraPos(pos);
        Frame();
        return CameraMgr::Instance().GetWorldToScreen(pos);
    }
    void TapOn(const Component& thing) { Tap(LookAt(thing.GetNode().WorldPosition())); }
};

TEST_F(TownPlacesTest, APileSurvivesARestartAndPaysOnce) {
    Start("after-tutorial");
    // A pile of 2.1 minimum fees shows 3 coins, and one of 210 shows 10, so the coins do not grow
    // in step with the amount.
    const BigValue amount = Town().Sites[0].MinFee * 2.1;
    Town().Sites[0].NotPickedUpCashes = {amount, amount * 100};
    Restart();
    EXPECT_EQ(Pile(0).CoinCount(), 3);
    EXPECT_EQ(Pile(1).CoinCount(), 10);

    int counted = 0;
    GameEvents::Instance().OnPickUpCash.Add(this, [&counted] { ++counted; });
    const BigValue before = Wallet().Cash;
    TapOn(Pile(0));
    // The second tap finds the pile empty: it adds no cash, yet the event is raised again.
    TapOn(Pile(0));
    EXPECT_EQ(Wallet().Cash, before + amount);
    EXPECT_EQ(Pile(0).CoinCount(), 0);
    EXPECT_EQ(counted, 2) << "a tap on an empty pile counts for quests";
}

TEST_F(TownPlacesTest, OnlyABuiltStallHasLeavesToTap) {
    Start("mid");
    Town().Facility->GetStall(0).NotPickedUpProfit = 1'000'000'000'000;
    Restart();
    int counted = 0;
    GameEvents::Instance().OnPickUpLeaf.Add(this, [&counted] { ++counted; });

    // Stall 2 is not built in this town, so a tap where its leaves would lie must raise nothing.
    TapOn(*FacilityParent::Instance().GetStall(2)->_notPickedUpCash);
    EXPECT_EQ(counted, 0);

    const FacilityNotPickedUpCash& pile = *FacilityParent::Instance().GetStall(0)->_notPickedUpCash;
    EXPECT_EQ(pile.CoinCount(), 7);
    // Worked out from what the stall holds now, not from the number set before the restart, in
    // case the two differ.
    const BigValue expected = Wallet().Leaf + Town().Facility->GetStall(0).NotPickedUpProfit;
    TapOn(pile);
    EXPECT_EQ(Wallet().Leaf, expected);
    EXPECT_EQ(counted, 1);
}

TEST_F(TownPlacesTest, DraggingOverAFloorIsNoTap) {
    Start("after-tutorial");
    Site& site = SiteParent::Instance().GetSite(0);
    int taps = 0;
    // Borrowed as a counter, since it is called when the floor is tapped.
    site._tutorialAction = [&taps] { ++taps; };
    const Vec2 floor = site.GetNode().WorldPosition() + Vec2{-2, 1.5f};

    const Vec2 from = LookAt(floor);
    Drag(from, from + Vec2{200, 0}, 0.3);
    EXPECT_EQ(taps, 0);
    // Looks again, because the drag may have moved the camera and with it the floor on the screen.
    Tap(LookAt(floor));
    EXPECT_EQ(taps, 1);
}

TEST_F(TownPlacesTest, LitterSurvivesARestartAndIsTakenOnce) {
    Start("after-tutorial");
    Town().TrashCnts = {0, 1, 0, 0, 0};
    Restart();
    ASSERT_EQ(TrashController::Instance().ActiveOnTrashes().size(), 1u);
    TrashObj& trash = *TrashController::Instance().ActiveOnTrashes().front();
    const auto pickedBefore = Town().PickUpTrashCnt;

    TapOn(trash);
    // Asked before any wait: the tap itself has to claim the litter, or the cleaner could take it
    // a second time.
    EXPECT_EQ(trash.OnSense(false), nullptr) << "the cleaner comes too late";
    Wait(1);
    EXPECT_EQ(Town().TrashCnts[1], 0);
    EXPECT_EQ(Town().PickUpTrashCnt, pickedBefore + 1);
    // A reward may or may not drop, but one piece of litter never leaves two.
    EXPECT_LE(TrashController::Instance().ActiveOnRewards().size(), 1u);
}

TEST_F(TownPlacesTest, TheBagPaysEightSharesOverSixTapsAndWaitsUnderAPopup) {
    Start("after-tutorial");
    Town().Sites[0].DebugTestBuild();
    FlyingCash::Instance().TestShowFlyingObj();
    Wait(12);
    const Collider& bag = *Physics::OnLayers({"FlyingCash"}).at(0);
    // A share is a sixth of 50 average fees, so the eight shares expected below come to about 66.7
    // of them.
    const BigValue share = Town().AverageAllSiteFee * 50 / 6;
    const BigValue before = Wallet().Cash;

    TapOn(bag);
    UIPopups::ShowConfirmPopup("Wait");
    // Read once the popup is up. After three seconds the bag must be at exactly the same place,
    // and only when the popup is closed may it move on to the right.
    const Vec2 stunnedAt = bag.GetNode().WorldPosition();
    Wait(3);
    EXPECT_EQ(bag.GetNode().WorldPosition(), stunnedAt);
    Back();
    Wait(1);
    EXPECT_GT(bag.GetNode().WorldPosition().x, stunnedAt.x);

    // With the tap before the popup these make seven, one more than the bag takes. The surplus tap
    // must neither pay nor count a second fall.
    for (int i = 0; i < 6; ++i) TapOn(bag);
    EXPECT_EQ(Wallet().Cash, before + share * 8);
    EXPECT_EQ(Data().Additional->KillFlyingCashCnt, 1u);
    Wait(3.5);
    EXPECT_FALSE(bag.IsActive());
}

TEST_F(TownPlacesTest, TheBagFliesClearOfTheBonusBar) {
    Start("mid");
    // Brings up the bonus bar that the bag has to avoid.
    Town().Facility->BonusCashBar.PlayProcessWhenShutdown();
    Until("btn_bonusBar", 25);
    const Rect bar = See("btn_bonusBar").Area;
    // The seconds that the bag was in sight, none of them over the bar.
    const auto flyAcross = [&] {
        FlyingCash::Instance().TestShowFlyingObj();
        Until("trs_bone4Parent", 15);
        int frames = 0;
        // Watches 125 seconds, or 7,500 frames, and counts those with the bag in sight: 1,800 of
        // them make 30 seconds.
        for (int frame = 0; frame < 60 * 125; ++frame) {
            if (const std::optional<Sight> bag = FindSight("trs_bone4Parent")) {
                EXPECT_FALSE(bar.Overlaps(bag->Area)) << "after " << frame << " frames";
                ++frames;
            }
            Frame();
        }
        return frames / 60.0;
    };

    Pinch(20);  // Nearest, where the bag is largest.
    EXPECT_GT(flyAcross(), 30);
    Pinch(0.01f);
    EXPECT_GT(flyAcross(), 60) << "across the whole screen";

    // Still zoomed out. After a second the bag is near the left edge, and the tap has to reach it
    // without setting off the bar.
    FlyingCash::Instance().TestShowFlyingObj();
    Until("trs_bone4Parent", 15);
    Wait(1);
    const BigValue before = Wallet().Cash;
    Tap(See("trs_bone4Parent").Area.Center());
    EXPECT_GT(Wallet().Cash, before) << "a tap at the left edge reaches the bag";
    EXPECT_TRUE(IsVisible("btn_bonusBar"));
}

TEST_F(TownPlacesTest, ZoomedFullyOutTheBagIsInSightUntilItLeaves) {
    // A phone, and a tall tablet whose widest view reaches further.
    // The third is tapped five times first, which pushes the bag back behind its node.
    struct Case {
        int Width, Height, Taps;
    };
    // Each case gets a data folder of its own, so no save carries over from the one before.
    std::array<TemporaryFolder, 3> folders;
    for (int shape = 0;
         const auto& [width, height, taps] : {Case{2360, 1080, 0}, Case{2048, 1536, 0}, Case{2360, 1080, 5}}) {
        SCOPED_TRACE(fmt::format("{} wide, {} taps", width, taps));
        const SettingValues settings{
            .DataDir = folders.at(shape++).Path(), .Player = "player", .Width = width, .Height = height};
        Launch({.Settings = settings, .Town = SharePath("source/tests/towns/mid.json")});
        Settle();
        for (int i = 0; i < 3; ++i) Pinch(0.01f);
        FlyingCash::Instance().TestShowFlyingObj();
        Until("trs_bone4Parent", 15);
        const Node& bag = *See("trs_bone4Parent").At;
        if (taps > 0) Wait(3);
        // Five taps are one short of bringing the bag down, so it flies on, only further back.
        for (int tap = 0; tap < taps; ++tap) {
            Tap(See("trs_bone4Parent").Area.Center());
            Wait(1.2);
        }
        // Each tap pushes the bag back by 0.35 within its parent, so five leave it at -1.75 and
        // none at 0.
        ASSERT_FLOAT_EQ(bag.Position.x, -0.35f * static_cast<float>(taps));
        int frames = 0;
        int lastSeen = 0;
        bool seenAtTheEnd = false;
        // Looks before each frame, so seenAtTheEnd ends up telling of the last frame in which the
        // bag was active. The distance from lastSeen is how long it flew unseen, and 1,200 frames
        // or 20 seconds is too long.
        for (; bag.IsActive(); ++frames, Frame()) {
            seenAtTheEnd = IsVisible("trs_bone4Parent");
            if (seenAtTheEnd) lastSeen = frames;
        }
        EXPECT_FALSE(seenAtTheEnd) << "it left before it vanished";
        // The flight slows towards its end, and the last of the bag is what taps would have pushed back.
        EXPECT_LT(frames - lastSeen, 60 * 20) << "out of sight for so many frames";
    }
}

TEST_F(TownPlacesTest, AGroveIsClearedOnceTheTownIsGrandEnough) {
    Start("after-tutorial");
    LookAt({-13, -2});
    Tap("btn_sign");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("btn_expansionLock"));

    // The honor is written straight into the wallet, so the level has to be worked out from it and
    // the event raised by hand, in that order, before the sign can offer the expansion.
    Wallet().PureHonor = WealthData::TOWNLEVEL_NEED_HONOR.back();
    Wallet().SetTownLevel(false);
    Wallet().OnTownLevelUp.Raise();
    Wait(0.5);
    Tap("btn_expansion");
    Wait(4);
    EXPECT_EQ(Town().ExpansionStep, 1);

    Restart();
    LookAt({-13, -2});
    EXPECT_FALSE(IsVisible("btn_sign"));
    // The next grove, on the other side, has its sign now that the first is cleared.
    LookAt({13, -2});
    EXPECT_TRUE(IsVisible("btn_sign"));
}

}  // namespace
