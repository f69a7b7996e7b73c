/*
 * Plays the tutorial from a new game by doing only what the screen asks, and learns of finished
 * steps from the analytics events the game sends. Move makes a single attempt, PlayAStep repeats
 * it until a new step is noted in _steps, and PlayThrough and UntilLit use these to reach a chosen
 * point. Watch must be listening before steps can be counted, and is called again after a restart.
 * From there the tests try restarts, skips, the wording for mouse and finger, and the placing of
 * the light, and ExpectAFreeTown checks that the player can use the town afterwards.
 */
#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "foundation/analytics/FBAnalytics.h"
#include "foundation/text/StrUtil.h"
#include "foundation/text/Terms.h"
#include "goals/tutorial/Spotlight.h"
#include "goals/tutorial/TutorialController.h"
#include "model/facilities/FacilitiesData.h"
#include "model/mail/PostBoxData.h"
#include "model/town/InGameData.h"
#include "platform/settings/Settings.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/popups/PopupMgr.h"
#include "support/PlayTest.h"
#include "town/expansion/UIExpansion.h"
#include "town/piles/SiteNotPickedUpCash.h"
#include "town/piles/SiteNotPickedUpCashParent.h"
#include "town/selectors/SiteSelector.h"
#include "town/selectors/SiteSelectorParent.h"
#include "town/sites/Site.h"
#include "town/sites/SiteParent.h"
#include "town/touting/BtnTout.h"

namespace {

// The number of different steps noted in a full play. It also bounds the skip tests.
constexpr int STEP_CNT = 26;

/// A player who does only what the screen asks.
class Tutorial : public PlayTest, public Tracked {
protected:
    static bool IsClear() { return Data().InGame->IsTutorialClear(); }

    void StartNewGame(int width = 2360, int height = 1080) {
        Launch({.Settings = {.Player = "player", .Width = width, .Height = height}});
        Until("btn_agreeAndPlay", 2);
        Wait(0.5);
        Tap("btn_agreeAndPlay");
        UntilPlayable();
        Watch();
    }

    // Collects the names in a set, so a step sent again after a restart does not count as a new
    // one.
    void Watch() {
        FBAnalytics::Instance().OnSend.Add(this, [this](const std::string& name) {
            if (name.starts_with("Tutorial_Clear")) _steps.insert(name);
        });
    }

    /// Until one more step has been done for the first time.
    void PlayAStep() {
        // Only a name not seen before makes the set grow. The check on IsClear ends the loop when
        // the tutorial is over and no further step will come.
        const size_t done = _steps.size();
        for (int moves = 0; _steps.size() == done && !IsClear(); ++moves) {
            // With 0.2 seconds after each move, 1500 moves are at least 300 seconds of play. The
            // name in the message is the last in the set's sorted order.
            if (moves == 1500) throw std::runtime_error("stuck after " + (done ? *_steps.rbegin() : "the start"));
            Move();
            Wait(0.2);
        }
    }

    // Takes the end of the event's name, so "3_7" waits for Tutorial_Clear3_7. A step already
    // noted returns at once.
    void PlayThrough(const std::string& step) {
        while (!_steps.contains("Tutorial_Clear" + step)) PlayAStep();
    }

    // The order of the names is their priority: only the first one that is visible and can be
    // tapped is tapped. The result tells the caller whether anything was.
    bool TapAny(std::initializer_list<const char*> names) {
        const auto found =
            std::ranges::find_if(names, [](auto name) { return IsVisible(name) && See(name).CanBeTapped(); });
        if (found != names.end()) Tap(*found);
        return found != names.end();
    }

    // The order matters: a conversation comes before the light, the light before a confirm button,
    // and touting is left for when nothing else asks for a tap. A call may also do nothing, and
    // the callers then wait and try again.
    void Move() {
        if (TapAny({"Conversation/btn_skip", "Conversation/btn_end", "_showConversation"})) return;
        const Spotlight& light = *TutorialController::Instance()._spotlight;
        // Without a target area the tap goes to the centre of an empty Rect, so the move is spent
        // and the next one tries again.
        if (IsVisible("_highlight")) return Tap(light.TargetArea().value_or(Rect{}).Center());
        // While the blind is up, or the controller is hidden, there is nothing to press yet.
        if (IsVisible("img_bigBlind") || !IsVisible("TutorialController")) return;
        if (TapAny({"btn_confirm"})) return;

        const SiteNotPickedUpCashParent& piles = *SiteParent::Instance().GetSite(0)._notPickedUpCashParent;
        for (int i = 0; i < 2; ++i) {
            // The hand marks the pile to pick up. Piles lie in the world, so their place is turned
            // into a screen position before the tap.
            if (piles._cashes[i]->_tutorialHand->IsActive()) {
                return Tap(CameraMgr::Instance().GetWorldToScreen(piles.GetPilePos(i)));
            }
        }
        if (BtnTout::Instance().IsActive()) Tap(BtnTout::Instance().GetNode().WorldRect().Center());
    }

    /// Until the light is on the node of this name.
    void UntilLit(std::string_view name) {
        const Spotlight& light = *TutorialController::Instance()._spotlight;
        // The target can be missing while the light is visible, so it is tested before its name is
        // read.
        for (int moves = 0; !IsVisible("_highlight") || !light.Target() || light.Target()->Name != name; ++moves) {
            if (moves == 1500) throw std::runtime_error("the light never fell on " + std::string(name));
            Move();
            Wait(0.2);
        }
        Wait(0.2);
    }

    static void ExpectTheStartGifts() {
        // A multiset keeps duplicates, so a gift sent twice fails the comparison as surely as one
        // that is missing.
        std::multiset<std::string> gifts;
        for (const auto& [key, mail] : Data().PostBox->PersonalPostBox) gifts.insert(mail.Cnt + ' ' + mail.AssetType);
        EXPECT_EQ(gifts, (std::multiset<std::string>{"100 Gem", "1 AdsSkipTicket"}));
    }

    void ExpectAFreeTown() {
        EXPECT_FALSE(IsVisible("TutorialController"));
        EXPECT_FALSE(PopupMgr::Instance().IsOnTutorial);
        EXPECT_TRUE(UIExpansion::Instance().GetNode().IsActiveSelf());
        // Whatever the last step set off, such as a new face or the hiring scene, plays out.
        for (int tries = 0; tries < 30; ++tries) {
            if (!TapAny({"Conversation/btn_skip", "btn_confirm", "btn_attendance"}) &&
                !PopupMgr::Instance().IsStackClean()) {
                // Back is used only when none of the buttons could be tapped and a popup is still
                // open. On a clean stack it is not pressed at all.
                Back();
            }
            Wait(0.5);
        }
        const Vec2 camera = CameraMgr::Instance().GetMainCameraPos();
        const Vec2 middle = Display::Instance().Bounds().Center();
        // A drag of 300 to the left has to move the camera, which shows that the player can look
        // around again.
        Drag(middle + Vec2{400, 200}, middle + Vec2{100, 200}, 0.3);
        EXPECT_NE(CameraMgr::Instance().GetMainCameraPos(), camera);
        Tap("_btnBuildingList");
        Until("BuildingListPopup", 1);
    }

    std::set<std::string> _steps;
};

TEST_F(Tutorial, LeadsANewPlayerToTheAttendanceSheet) {
    StartNewGame();
    while (!IsClear()) PlayAStep();
    EXPECT_EQ(_steps.size(), STEP_CNT);
    EXPECT_FALSE(IsVisible("_btnSkip"));
    Until("AttendancePopup", 4);
    ExpectTheStartGifts();
    ExpectAFreeTown();
}

// The words that say "tap" to a finger say "click" to a mouse, in both languages.
TEST_F(Tutorial, SaysClickToAMouse) {
    std::filesystem::path folder;
    for (const auto& [language, finger, mouse] :
         {std::tuple{"en", "Tap to say hello", "Click to say hello"}, {"ko", "눌러서 인사하기", "클릭해서 인사하기"}}) {
        // Each language's first launch in a folder of its own, inside the one this test cleans up.
        Launch({.Settings = {
                    .DataDir = folder.empty() ? "" : folder / language, .Player = "player", .Language = language}});
        // The first pass leaves the folder to the launch and reads it back here; the second then
        // runs in the "ko" folder inside it.
        if (folder.empty()) folder = Settings::Instance().DataDir;
        Until("btn_agreeAndPlay", 2);
        Wait(0.5);
        // Set before the game is entered, so the very first prompt is already worded for a mouse.
        Application::Instance().SetPointer(ePointer::Mouse);
        Tap("btn_agreeAndPlay");
        Until("_showConversation", 10);
        EXPECT_EQ(TextOf("_showConversation"), mouse);
        // Looking up the plain key gives the mouse wording too, as long as the pointer is a mouse.
        EXPECT_NE(StrUtil::ToI2("Tutorial3_1").find(std::string_view(language) == "en" ? "clicking" : "클릭"),
                  std::string::npos);

        // A finger's press turns the words in sight back at once, and they stay so when shown again.
        Application::Instance().SetPointer(ePointer::Touch);
        EXPECT_EQ(TextOf("_showConversation"), finger);
        Node& prompt = *See("_showConversation").At;
        prompt.SetActive(false);
        prompt.SetActive(true);
        EXPECT_EQ(TextOf("_showConversation"), finger);
    }
}

// The tutorial's own line follows the pointer too, while it is on screen.
TEST_F(Tutorial, ItsLineSaysClickUntilAFingerPresses) {
    StartNewGame();
    Application::Instance().SetPointer(ePointer::Mouse);
    // Fetched by its full key, so it serves as the exact wording to wait for. The loop stops while
    // that line is on screen, because the switch to touch has to happen in front of it.
    const std::string mouse = *Terms::Instance().Find("Tutorial2_1_Mouse");
    for (int moves = 0; moves < 1500 && !(IsVisible("txt_message") && TextOf("txt_message") == mouse); ++moves) {
        Move();
        Wait(0.2);
    }
    ASSERT_EQ(TextOf("txt_message"), mouse);
    Application::Instance().SetPointer(ePointer::Touch);
    EXPECT_EQ(TextOf("txt_message"), *Terms::Instance().Find("Tutorial2_1"));
}

TEST_F(Tutorial, GetsThereWithARestartAfterEveryStep) {
    StartNewGame();
    while (!IsClear()) {
        PlayAStep();
        Restart();
        // _steps keeps its names across the restart, so PlayAStep goes on waiting for one that is
        // new.
        Watch();
    }
    Wait(4);
    ExpectTheStartGifts();
    EXPECT_TRUE(IsVisible("UIMain"));
    ExpectAFreeTown();
}

// A framed button's corners are dimmed by a rounded edge that lies just over it, on the screen and, at its own scale,
// in the world; a bare touch area is lit with rounded corners too, not as a hard box.
TEST_F(Tutorial, RoundsTheLightOverEveryTarget) {
    StartNewGame(1024, 768);
    const auto expectTheEdgeOnTheHole = [] {
        ASSERT_TRUE(IsVisible("img_hole"));
        const Rect edge = See("img_hole").Area;
        const Rect hole = TutorialController::Instance()._spotlight->TargetArea().value();
        // Matching both the least and the greatest corner pins down the place and the size
        // together.
        for (const auto& [at, want] : {std::pair{edge.Min, hole.Min}, {edge.Max, hole.Max}}) {
            EXPECT_NEAR(at.x, want.x, 0.5f);
            EXPECT_NEAR(at.y, want.y, 0.5f);
        }
    };
    // UntilLit can only play forward, so the targets are listed in the order in which the tutorial
    // lights them.
    UntilLit("_btnBuildingList");
    expectTheEdgeOnTheHole();
    UntilLit("btn_finish");
    expectTheEdgeOnTheHole();
    UntilLit("btn_site");
    expectTheEdgeOnTheHole();
}

TEST_F(Tutorial, StopsSavingUpForADeskThatIsBuilt) {
    StartNewGame();
    PlayThrough("3_7");
    Wait(1);
    ASSERT_FALSE(_steps.contains("Tutorial_Clear4_1"));
    // The desk is built behind the tutorial's back. No Move follows, so the step has to notice by
    // itself that its goal is met.
    Data().InGame->Facility->AutoTout.LevelUp(1);
    Wait(1);
    EXPECT_TRUE(_steps.contains("Tutorial_Clear4_1"));
}

TEST_F(Tutorial, ASkipGivesThePilesBack) {
    StartNewGame();
    PlayThrough("5_4");
    Wait(1);
    Tap("_btnSkip");
    const auto& pile = Data().InGame->Sites.front().NotPickedUpCashes[0];
    // Up to 600 waits of 0.1 seconds, a minute of play, for cash to gather in the first pile.
    for (int waits = 0; waits < 600 && pile <= 0; ++waits) Wait(0.1);
    ASSERT_TRUE(pile > 0);
    Tap(CameraMgr::Instance().GetWorldToScreen(
        SiteParent::Instance().GetSite(0)._notPickedUpCashParent->GetPilePos(0)));
    // The tap has emptied the pile, so after a skip the player can pick piles up again.
    EXPECT_TRUE(pile <= 0);
}

TEST_F(Tutorial, TheFirstCashIsTheTownsOwnAndTheShopIsShownFromBelow) {
    StartNewGame();
    PlayThrough("3_2");
    // The newcomer has been greeted: nothing covers the town, nor is the camera moved for the piles.
    EXPECT_FALSE(IsVisible("img_bigBlind"));
    const Vec2 camera = CameraMgr::Instance().GetMainCameraPos();
    Wait(1);
    EXPECT_EQ(CameraMgr::Instance().GetMainCameraPos(), camera);

    UntilLit("rt_selectorForTutorial");
    const Vec2 shop = SiteSelectorParent::Instance()._selectors.front()->rt_selectorForTutorial->WorldPosition();
    const Vec2 looked = CameraMgr::Instance().GetMainCameraPos();
    EXPECT_NEAR(looked.x, shop.x, 0.01f);
    // The camera rests 5 units below the shop: with the shop at a height of 2, it looks at -3.
    EXPECT_NEAR(looked.y, shop.y - 5, 0.01f);
}

TEST_F(Tutorial, AStepPastTheLastStartsNothing) {
    StartNewGame();
    PlayThrough("1_1");
    // Remembered so that the refused start can be shown to leave the saved step alone.
    const int step = Data().InGame->TutorialStep;
    TutorialController::Instance().StartTutorial(7);
    Wait(1);
    EXPECT_FALSE(IsClear());
    EXPECT_EQ(Data().InGame->TutorialStep, step);
}

// The parameter is the number of steps finished before the skip; 0 skips before any is done.
class TutorialSkip : public Tutorial, public testing::WithParamInterface<int> {};

// Just as a step has ended, while the next still waits on its delay.
TEST_P(TutorialSkip, LeavesAFreeTown) {
    StartNewGame();
    while (std::ssize(_steps) < GetParam()) PlayAStep();
    // Goes on playing until the skip button can really be tapped, since it may be hidden or
    // covered just after a step.
    for (; !IsVisible("_btnSkip") || !See("_btnSkip").CanBeTapped(); Wait(0.2)) Move();
    Tap("_btnSkip");
    Wait(4);
    // Unlike a tutorial played to its end, a skipped one does not bring up the attendance sheet.
    EXPECT_FALSE(IsVisible("AttendancePopup"));
    ExpectTheStartGifts();
    ExpectAFreeTown();
}

// Range leaves out its upper end, so this runs 26 cases, from 0 to 25.
INSTANTIATE_TEST_SUITE_P(AfterStep, TutorialSkip, testing::Range(0, STEP_CNT));

}  // namespace
