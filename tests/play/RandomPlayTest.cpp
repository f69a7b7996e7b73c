#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Display.h"
#include "model/town/InGameData.h"
#include "platform/device/Device.h"
#include "presentation/links/CaptureLink.h"
#include "presentation/links/ConversationLink.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/PopupMgr.h"
#include "support/PlayTest.h"

namespace {

int FromEnvironment(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usual;
}

/// Touches, back keys and absences at random, while the services come and go. RANDOM_STEPS and RANDOM_SEED make it
/// a long run.
class RandomPlay : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    Vec2 Anywhere() { return Display::Instance().Size * Vec2{_chance.Range(0.f, 1.f), _chance.Range(0.f, 1.f)}; }

    /// Mostly something that acts, since touches at random would seldom get past the first screen.
    Vec2 Target() {
        std::vector<Sight> sights = LookAround();
        for (int tries = 0; tries < 40; ++tries) {
            const Sight& sight = sights[_chance.Range(0, static_cast<int>(sights.size()))];
            if (sight.ActsOnTap()) return sight.Area.Center();
        }
        return Anywhere();
    }

    void Step() {
        auto& working = Device::Instance().Working;
        const int roll = _chance.Range(0, 100);
        if (roll < 62) return Tap(Target());
        if (roll < 66) return Hold(Target(), 0.7);
        if (roll < 72) return Tap(Anywhere());
        if (roll < 78) return Drag(Anywhere(), Anywhere(), 0.1);
        if (roll < 79) return Pinch(_chance.Range(0.4f, 1.6f));
        if (roll < 86) return Back();
        if (roll < 87) return Away(_chance.Range(1, 30'000));
        if (roll < 91) *std::array{&working.Network, &working.Cloud, &working.Ads, &working.Time}[roll - 87] ^= true;
        Wait(_chance.Range(0.1f, 1.5f));
    }

    /// The town with its HUD and nothing over it, where the back key would offer to quit. The tutorial holds the
    /// screen by design: there, something to touch.
    static bool IsPlainTown() {
        const PopupMgr& popups = PopupMgr::Instance();
        if (popups.IsOnTutorial)
            return std::ranges::any_of(LookAround(),
                                       [](const Sight& sight) { return sight.ActsOnTap() && sight.CanBeTapped(); });
        return popups.IsStackClean() && popups.IsMiniGameStackClean() && !MiniGameLink::IsPlaying() &&
               !ConversationLink::IsShowing() && !CaptureLink::IsOpen() && !popups.IsCovered() && CanTap("btn_menu") &&
               popups.IsPossibleClickBackBtn && popups.IsPossibleRemovePopup;
    }

    static std::string Overspending() {
        for (const std::string& line : Log::RecentLines())
            if (line.find("error: Spent ") != std::string::npos) return line;
        return {};
    }

    static bool CanTap(std::string_view name) {
        const std::optional<Sight> sight = FindSight(name);
        return sight && sight->CanBeTapped();
    }

    static std::string WhatIsShowing() {
        const PopupMgr& popups = PopupMgr::Instance();
        std::string showing = popups.IsPeek() ? popups.IsPeek()->GetNode().Name : "an empty popup stack";
        for (const auto& [name, on] : {std::pair{" a mini-game", MiniGameLink::IsPlaying()},
                                       {" a conversation", ConversationLink::IsShowing()},
                                       {" the camera", CaptureLink::IsOpen()},
                                       {" the ad", popups.IsCovered()},
                                       {" the tutorial", popups.IsOnTutorial},
                                       {" the back key refused", !popups.IsPossibleClickBackBtn},
                                       {" closing refused", !popups.IsPossibleRemovePopup}}) {
            if (on) showing += name;
        }
        showing += " step " + std::to_string(Data().InGame->TutorialStep) + ":";
        for (const Sight& sight : LookAround())
            if (sight.ActsOnTap() && sight.CanBeTapped()) showing += " " + sight.Path();
        return showing;
    }

    /// Back keys, and where a screen takes none its own way out, lead from wherever random play ended to the plain
    /// town, with no restart.
    void ComeBackToTown() {
        constexpr int PATIENCE = 40;
        const PopupMgr& popups = PopupMgr::Instance();
        bool backHelps = true;
        for (int tries = 0; tries < PATIENCE && !HasQuit(); ++tries) {
            if (IsPlainTown()) return;
            const std::string before = WhatIsShowing();
            // The ad's close button comes after five seconds; until then it takes nothing.
            const auto wayOut = std::ranges::find_if(WAYS_OUT, CanTap);
            if (popups.IsCovered()) {
                if (CanTap("HouseAd/btn_close")) Tap("HouseAd/btn_close");
            } else if (backHelps && popups.IsPossibleClickBackBtn && popups.IsPossibleRemovePopup) {
                Back();
            } else if (wayOut != WAYS_OUT.end()) {
                Tap(*wayOut);
            } else if (CanTap("btn_returnToGame")) {
                Hold("btn_returnToGame", 3);
            }
            Wait(1);
            // A back key that changed nothing is followed by a way out, as a player would try.
            backHelps = !backHelps || WhatIsShowing() != before;
        }
        if (!HasQuit()) ADD_FAILURE() << "the town did not come back from: " << WhatIsShowing();
    }

    /// Where the back key is refused or does nothing, these are how a player leaves: a reward that closes only by
    /// being taken, a conversation read to its end, a tour walked to its end, a game played to its close button.
    static constexpr auto WAYS_OUT = std::to_array<std::string_view>(
        {"ConversationMgr/btn_skip", "ConversationMgr/btn_end", "ConversationMgr/btn_nextPage", "btn_confirm",
         "btn_close", "_btnClose", "btn_ok", "btn_cancel", "btn_getReward", "btn_attendance",
         "TouristAttractionPopup/btn_move"});

    Generator _chance{static_cast<std::uint64_t>(FromEnvironment("RANDOM_SEED", 1))};
};

}  // namespace

TEST_P(RandomPlay, BreaksNothingAndTheTownComesBack) {
    if (GetParam() == std::string_view("new")) {
        Launch({});
        Until("btn_agreeAndPlay", 2);
        Wait(0.5);
        Tap("btn_agreeAndPlay");
        UntilPlayable();
    } else {
        Start(GetParam());
    }

    constexpr int BURST = 40;
    for (int steps = FromEnvironment("RANDOM_STEPS", 400); steps > 0; --steps) {
        Step();
        // The wallet stops at 0, and says so when something spent beyond it.
        ASSERT_EQ(Overspending(), "");
        if (!HasQuit() && steps % BURST == 0) ComeBackToTown();
        if (HasQuit()) Relaunch();
        UntilPlayable();
    }
    Relaunch();
    UntilPlayable();
    EXPECT_EQ(Data().UnreadableRecords, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Towns, RandomPlay, testing::Values("new", "mid", "full"));
