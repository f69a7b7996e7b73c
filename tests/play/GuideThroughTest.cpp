/*
 * Plays the guide quest from its first step to its last through the screen, then checks the
 * finished town before and after a restart. Meet picks the way to fulfil each step: a floor, a
 * facility or the bag. The helpers below it press buttons by way of Await, which keeps looking
 * until the thing is ready and has Dismiss clear one obstacle between looks. Dismiss spares only
 * the popup in _inUse, so a method that works inside a popup sets it first and clears it
 * afterwards.
 */
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "management/buildings/BuildingListItem.h"
#include "management/floors/FloorStoreManagePopup.h"
#include "management/stores/ChangeStoreListItem.h"
#include "management/stores/FloorStoreChangeStoreContent.h"
#include "model/quests/AdditionalData.h"
#include "model/stores/StoreTypesData.h"
#include "model/tables/Infos.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "support/PlayTest.h"
#include "town/construction/SiteConstruction.h"
#include "town/construction/SiteConstructionParent.h"
#include "town/expansion/UIExpansion.h"

namespace {

// Both are in seconds. Await counts only its own glances, so its patience is about 720 rounds of
// 0.25, and the time that Dismiss or the condition takes comes on top.
constexpr double GLANCE = 0.25;
constexpr double PATIENCE = 180;
/// The camera's flight to something new, and the fanfare there.
constexpr double CELEBRATION = 3;

/// A player who does what the guide asks, and is given nothing but the price of it and the time.
class GuideThroughTest : public PlayTest {
protected:
    static InGameData& Town() { return *Data().InGame; }
    static GuideQuestData& Guide() { return Data().Additional->GuideQuest; }
    static bool CanTap(std::string_view name) { return IsVisible(name) && See(name).CanBeTapped(); }

    /// Answers whatever is in the way until `isReady`.
    void Await(const std::string& what, const std::function<bool()>& isReady) {
        // The condition is tested before anything is dismissed, so one that already holds leaves
        // the screen alone. It may act as well as look: several callers tap, scroll or move the
        // camera in it, once per round.
        for (double waited = 0; !isReady(); waited += GLANCE) {
            if (waited > PATIENCE) throw std::runtime_error("waited in vain for " + what);
            Dismiss();
            Wait(GLANCE);
        }
    }

    // Does one thing per call at most: taps the first of these buttons that can be tapped, or else
    // presses back on a popup other than _inUse. What lies beneath is left for Await's next round.
    void Dismiss() {
        for (const char* name : {"Conversation/btn_skip", "Conversation/btn_end", "btn_confirm", "btn_attendance",
                                 "OfflineRewardPopup/btn_getReward", "RatePopup/btn_close"}) {
            if (CanTap(name)) return Tap(name);
        }
        const Popup* top = PopupMgr::Instance().IsPeek();
        if (top && top != _inUse) Back();
    }

    // The frame lets the camera's move take effect before the point is converted. The result holds
    // only while the camera stays there.
    Vec2 LookAt(const Node& thing) {
        CameraMgr::Instance().SetMainCameraPos(thing.WorldPosition());
        Frame();
        return CameraMgr::Instance().GetWorldToScreen(thing.WorldPosition());
    }

    void PressInTown(const Node& place, const std::string& name) {
        // The camera is aimed again on each look, so a popup or flight that moved it meanwhile
        // does no harm.
        Await(name, [&] {
            LookAt(place);
            return CanTap(name);
        });
        Tap(name);
    }

    /// Every popup folds the guide's panel away, so it may have to be opened more than once.
    void PressInGuide(const std::string& name) {
        Await(name, [&] {
            // The opener is tapped only while the panel's content is hidden. The wait lets it
            // unfold before the same look asks for the button.
            if (!IsVisible("GuideQuestObj/_content") && CanTap("btn_showGuideQuest")) {
                Tap("btn_showGuideQuest");
                Wait(GLANCE);
            }
            return CanTap(name);
        });
        Tap(name);
    }

    /// Buys the card that the guide lights up.
    void Buy() {
        PressInGuide("GuideQuestObj/btn_move");
        Wait(0.5);
        // The glow lies somewhere inside the card, so the card is found by climbing from it to the
        // item that holds it.
        const auto& card = *See("BuildingListPopup/img_glow").At->GetAbove<BuildingListItem>();
        // ASSERT_TRUE leaves only Buy, so a caller that must not go on has to check for the
        // failure itself.
        ASSERT_TRUE(card.btn_purchase->IsActive()) << "the guide asks for something that is locked";
        Data().Wealth->AddCash(card.PurchaseCost());
        Tap(card.btn_purchase->GetNode().WorldRect().Center());
    }

    // Grove n is child n of UIExpansion, and is gone once ExpansionStep exceeds n: clearing grove
    // 0 takes the step from 0 to 1.
    void ClearGrove(int groveIdx) {
        const Node& sign = *UIExpansion::Instance().GetNode().Children().at(groveIdx);
        Await("the rank that the grove asks for", [&] {
            // New faces bring honor too.
            if (CanTap("BtnTout")) Tap("BtnTout");
            return Town().IsExpandAble();
        });
        PressInTown(sign, "btn_sign");
        PressInTown(sign, "btn_expansion");
        Await("the grove to go", [&] { return Town().ExpansionStep > groveIdx; });
    }

    void BuildFloor(int siteIdx, int floorIdx) {
        // Site n needs n cleared groves: for site 2 at step 1, grove 1 is cleared. One grove at
        // most is cleared here, so the sites have to come up in order.
        if (Town().ExpansionStep < siteIdx) ClearGrove(siteIdx - 1);
        ASSERT_NO_FATAL_FAILURE(Buy());
        const SiteData& site = Town().Sites[siteIdx];
        ASSERT_TRUE(site.IsBeingConstruction());
        // Stays away for exactly the time that is left, after which the finish button can be
        // awaited.
        Away(site.RemainingConstructionTime());
        PressInTown(SiteConstructionParent::Instance()._constructions.at(siteIdx)->GetNode(), "btn_finish");
        OpenAStore();
        EXPECT_TRUE(site.Floors[floorIdx].IsStoreNotNone());
    }

    // The card is the list item whose index equals the type's number, so the list has to keep the
    // order of the enum.
    void PressCard(FloorStoreChangeStoreContent& list, eStoreType type) {
        Node& button = list._items.at(ToInt(type))->btn_item->GetNode();
        Await("the card of " + EnumName(type), [&] {
            // Scrolling moves the button, so its rectangle is read only after the frame. The Sight
            // is made from this very button because each item has a btn_item of its own.
            list.MoveToSiteItem(ToInt(type));
            Frame();
            return list.IsActive() && Sight{&button, button.WorldRect()}.CanBeTapped();
        });
        Tap(button.WorldRect().Center());
    }

    /// A new floor asks for its store. Each type unlocked on the way brings honor, which the groves ask for.
    void OpenAStore() {
        auto& popup = UIPopups::Get<FloorStoreManagePopup>();
        // Set before the wait, or Dismiss would press back on the very popup that is awaited.
        _inUse = &popup;
        Await("the store list", [&] { return popup.IsActive(); });
        eStoreType newest = eStoreType::Donut;
        for (const StoreTypeData& store : Town().StoreTypes->Stores) {
            if (!store.IsOpen() && store.IsPurchaseAble()) {
                PressCard(*popup._changeStoreContent, store.Info.StoreType);
                Await("the unlock button", [] { return CanTap("btn_conditionUnlock"); });
                Tap("btn_conditionUnlock");
                EXPECT_TRUE(store.IsOpen());
            }
            // Asked after the unlocking, so a type opened a moment ago counts. The last open type
            // in the table's order wins, and Donut stands if none is open.
            if (store.IsOpen()) newest = store.Info.StoreType;
        }
        PressCard(*popup._changeStoreContent, newest);
        // From here on the popup is in the way like any other, and the next Await may close it.
        _inUse = nullptr;
    }

    void BuildFacility() {
        // If Buy fails fatally the wait still runs, and the check round Meet then ends the test.
        Buy();
        Wait(CELEBRATION);
    }

    void KnockDownTheBag() {
        Await("the bag to fall", [&] {
            // The tapping is part of the condition. With a popup open no tap is made, and Await's
            // Dismiss closes it before the next look.
            for (const Collider* bag : Physics::OnLayers({"FlyingCash"})) {
                if (PopupMgr::Instance().IsStackClean()) Tap(LookAt(bag->GetNode()));
            }
            return Guide().IsCompleteCondition();
        });
    }

    void Meet(GuideTarget target) {
        // A target that is neither floor nor facility is taken to be the bag.
        if (target.IsFloor()) return BuildFloor(target.SiteIdx, target.FloorIdx);
        target.IsFacility() ? BuildFacility() : KnockDownTheBag();
    }

    static void ExpectAFinishedTown() {
        EXPECT_TRUE(Guide().IsAllClear());
        EXPECT_FALSE(IsVisible("btn_showGuideQuest"));
        EXPECT_EQ(Town().GetSumFloorStoreCnt(), 20);
        EXPECT_EQ(Town().GetSumFacilityOpenCnt(), 22);
    }

    /// The popup that is not in the way.
    const Popup* _inUse{};
};

TEST_F(GuideThroughTest, FollowingTheGuideBuildsTheWholeTown) {
    Start("after-tutorial");
    for (const eGuideQuestList step : EnumValues<eGuideQuestList>()) {
        SCOPED_TRACE(EnumName(step));
        // Also proves that the reward pressed in the round before moved the guide on by one. The
        // enum and QuestList must therefore share one order.
        ASSERT_EQ(Guide().CurrentQuest, &Guide().QuestList[ToInt(step)]);
        // A step that is already met would pass without being played.
        ASSERT_FALSE(Guide().IsCompleteCondition());
        ASSERT_NO_FATAL_FAILURE(Meet(GuideTarget::Of(step)));
        ASSERT_TRUE(Guide().IsCompleteCondition());
        PressInGuide("GuideQuestObj/btn_reward");
    }
    ExpectAFinishedTown();
    Restart();
    ExpectAFinishedTown();
}

}  // namespace
