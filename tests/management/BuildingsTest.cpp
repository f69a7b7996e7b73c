/*
 * Runs a town's buildings through their screens: buying and raising shops, speeding up
 * construction, unlocking store types, and using facilities such as the tip jar and the music box.
 * Open and StartWithShop prepare a known town with no popups left over, Reopen restarts it with
 * the camera on the first site, and PressInTown taps things that stand in the world. Tests set
 * cash and levels directly in the model, act through buttons, and then compare texts and data.
 * Several restart or launch again right after a tap, to show that the change was stored.
 */
#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "foundation/time/TimeMgr.h"
#include "management/buildings/BuildingListPopup.h"
#include "management/buildings/BuildingListSiteContent.h"
#include "management/floors/FloorStoreManagePopup.h"
#include "management/stores/ChangeStoreListItem.h"
#include "management/stores/FloorStoreChangeStoreContent.h"
#include "management/stores/StoreUnlockPanel.h"
#include "model/facilities/FacilitiesData.h"
#include "model/sites/SiteData.h"
#include "model/stores/StoreTypesData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "platform/store/PreferenceStore.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/PopupTabs.h"
#include "presentation/popups/UIPopups.h"
#include "support/PlayTest.h"
#include "town/facilities/Facility.h"
#include "town/facilities/FacilityParent.h"
#include "town/sites/Site.h"
#include "town/sites/SiteParent.h"

namespace {

class BuildingsTest : public PlayTest {
protected:
    static WealthData& Wallet() { return *Data().Wealth; }
    static InGameData& Town() { return *Data().InGame; }
    static FacilitiesData& Facilities() { return *Town().Facility; }
    static FloorStoreData& FirstFloor() { return Town().Sites[0].Floors[0]; }

    // The event is raised by hand so that the screens that listen for cash follow the new amount.
    static void SetCash(const BigValue& cash) {
        Wallet().Cash = cash;
        Wallet().OnUpdateCash.Raise();
    }

    // An open popup would stand in the way of the taps meant for the town, so the whole stack is
    // emptied. The extra frame lets the removal take effect.
    void CloseGreetings() {
        while (!PopupMgr::Instance().IsStackClean()) PopupMgr::Instance().RemovePopup();
        Frame();
    }

    void Open(const std::string& town, const std::string& language = "en") {
        Start(town, language);
        CloseGreetings();
    }

    /// A donut shop on the first floor, these facilities, and nothing else.
    void StartWithShop(std::initializer_list<eFacility> facilities = {}) {
        Open("empty");
        Town().Sites[0].StartBuild();
        Town().Sites[0].FinishConstruction();
        FirstFloor().ChangeStoreType(eStoreType::Donut);
        // One level on a facility that has none yet builds it.
        for (const eFacility type : facilities) Facilities().GetFacility(type)->LevelUp(1);
        // The shop and facilities were put straight into the model; the restart sets the town up
        // with them in place.
        Reopen();
    }

    // The seconds pass while the game is closed. The camera is placed again afterwards, so that
    // the first site can be tapped.
    void Reopen(double secondsAway = 0) {
        Restart(secondsAway);
        CloseGreetings();
        LookAt(SiteParent::Instance().GetSite(0).GetNode().WorldPosition());
    }

    void Press(std::string_view name) {
        Tap(name);
        Wait(0.6);
    }

    void LookAt(Vec2 place) {
        CameraMgr::Instance().SetMainCameraPos(place);
        Frame();
    }

    // Brings the camera to the thing first, because only what is on the screen can be tapped. The
    // aim is 1.2 units above its origin.
    void PressInTown(const Component& thing) {
        const Vec2 place = thing.GetNode().WorldPosition() + Vec2{0, 1.2f};
        LookAt(place);
        Tap(CameraMgr::Instance().GetWorldToScreen(place));
        Wait(0.6);
    }

    void PressSite() { PressInTown(SiteParent::Instance().GetSite(0)); }
    void PressFacility(eFacility type) { PressInTown(*FacilityParent::Instance().GetFacility(type)); }

    // Pressing the site only brings up its button; that button opens the popup that holds the
    // level tab.
    void OpenLevelTab() {
        PressSite();
        Press("btn_site");
        Press("tabBtn_level");
    }

    /// The second floor, with this long to go.
    void StartConstruction(int seconds) {
        SiteData& site = Town().Sites[0];
        site.StartBuild();
        const Construction wanted{2, TimeMgr::Now() + TimeSpan::FromSeconds(seconds), 0};
        Town().LoadJsonData(Replace(Town().GetJsonData(), site.ConstructionInfo(), wanted.ToString()));
        Reopen();
    }

    // The button may take a moment to appear, hence the wait of up to 5 seconds. The 6 seconds
    // after the tap let the ad run its course.
    void WatchAd() {
        Until("_btnShowAds", 5);
        Tap("_btnShowAds");
        Wait(6);
    }
};

TEST_F(BuildingsTest, ANewTownBuildsItsFirstShopAndRaisesIt) {
    Open("empty");
    Press("_btnBuildingList");
    Press("btn_purchase");
    // The empty town starts with exactly the price of its first building, so nothing is left.
    EXPECT_EQ(Wallet().Cash, 0);
    LookAt(SiteParent::Instance().GetSite(0).GetNode().WorldPosition());
    Press("btn_finish");
    EXPECT_TRUE(FirstFloor().IsBuilt());
    Wait(4);

    PressSite();
    // The first item in the list is the donut shop.
    Press("btn_item");
    EXPECT_EQ(FirstFloor().StoreType, eStoreType::Donut);
    Press("tabBtn_level");
    EXPECT_EQ(TextOf("txt_prevFee"), "<sprite=0>200");
    EXPECT_EQ(TextOf("txt_nextFee"), "<sprite=0>447");
    EXPECT_EQ(TextOf("txt_levelCost"), "<sprite=0> 800");
    // Exactly the price of one level, so the press has to bring the cash down to 0.
    SetCash(FirstFloor().LevelUpCost);
    Press("btn_levelUp");
    EXPECT_EQ(Wallet().Cash, 0);
    // The fee announced as the next one, 447, is now the present one.
    EXPECT_EQ(TextOf("txt_prevFee"), "<sprite=0>447");
}

TEST_F(BuildingsTest, OnePressBuysTenOrAHundredLevelsWhenTheCashAllows) {
    StartWithShop();
    OpenLevelTab();
    // Step is the size of purchase being tried, Short is how far the cash lies below what it
    // needs, and Bought is the number of levels expected. Starting from level 1, the four presses
    // lead to 2, 12, 22 and 122.
    const struct {
        int Step, Short, Bought;
    } cases[] = {{10, 1, 1}, {10, 0, 10}, {100, 1, 10}, {100, 0, 100}};
    for (const auto& c : cases) {
        const int level = FirstFloor().StoreLevel;
        // A larger step is taken only when the cash reaches 100 times the formula's cost for it.
        // One less falls back to the smaller step: 1 level in place of 10, or 10 in place of 100.
        const BigValue cash = FirstFloor().GetLevelUpCostFormula(c.Step) * 100 - c.Short;
        // Worked out before the press, because the cost depends on the level the shop has now.
        const BigValue price = FirstFloor().GetSumLevelUpCost(c.Bought);
        SetCash(cash);
        Press("btn_levelUp");
        EXPECT_EQ(FirstFloor().StoreLevel, level + c.Bought);
        EXPECT_EQ(Wallet().Cash, cash - price);
    }
}

TEST_F(BuildingsTest, AHoldThatRunsDryEndsSilentlyButATapSaysWhatIsLacking) {
    StartWithShop();
    OpenLevelTab();
    // Pays for three levels and no more, so the hold goes from level 1 to 4 and then runs out
    // while the button is still down.
    SetCash(FirstFloor().GetSumLevelUpCost(3));
    Hold("btn_levelUp", 2);
    Wait(0.6);
    EXPECT_EQ(FirstFloor().StoreLevel, 4);
    EXPECT_FALSE(IsVisible("YesNoPopup"));
    Press("btn_levelUp");
    EXPECT_TRUE(IsVisible("YesNoPopup"));
}

TEST_F(BuildingsTest, TheFastButtonRaisesTheCheapestAndHidesWhenItCannotBePaid) {
    StartWithShop({eFacility::Stall1});
    const StallData& stall = Facilities().GetStall(0);
    // Puts the shop 300 levels up, so that the stall has the cheaper next level. The assertion
    // below makes sure of it.
    Town().FloorStoreLevelUp(0, 0, 300, false);
    ASSERT_LT(stall.LevelUpCost, FirstFloor().LevelUpCost);
    Reopen();
    // The stall is looked up again here, as the reference above was taken before the town was
    // reopened.
    SetCash(Facilities().GetStall(0).LevelUpCost);
    Press("btn_fastLevelUp");
    EXPECT_EQ(Facilities().GetStall(0).Level, 2);
    // The cash covered one level exactly, so nothing can be paid for now and the button goes away.
    EXPECT_FALSE(IsVisible("btn_fastLevelUp"));
}

TEST_F(BuildingsTest, ThreeAdsTakeNinetyMinutesOffAConstructionThatOutlivesARestart) {
    StartWithShop();
    // Three hours less three ads of 30 minutes leaves 90 minutes, and the 600 seconds away leave
    // 80. The check allows a minute for the time spent playing.
    StartConstruction(3 * 3600);
    Press("_constructionObj");
    for (const char* used : {"0 / 3", "1 / 3", "2 / 3"}) {
        EXPECT_EQ(TextOf("txt_adsRemainingCnt"), used);
        WatchAd();
    }
    EXPECT_FALSE(IsVisible("_btnShowAds"));
    Reopen(600);
    Press("OfflineRewardPopup/btn_getReward");
    EXPECT_NEAR(Town().Sites[0].RemainingConstructionTime(), 80 * 60, 60);

    Wallet().Gem = 100;
    Press("_constructionObj");
    Press("btn_gem");
    // Finishing costs 80 of the 100 gems with about 80 minutes to go.
    EXPECT_EQ(Wallet().Gem, 20u);
    Press("btn_finish");
    EXPECT_EQ(Town().Sites[0].BuiltFloorNum, 2);
}

TEST_F(BuildingsTest, AnAdThatOutlastsTheConstructionClosesNothingElse) {
    StartWithShop();
    // Seven seconds are short enough for the construction to be over before the ad is.
    StartConstruction(7);
    Press("_constructionObj");
    UIPopups::ShowBuildingListPopup(eBuildingListContent::Site);
    WatchAd();
    Wait(3);
    // The list was opened on top of the speed-up screen, so the ad's return must not take it away.
    // An ad that came too late is not counted either.
    EXPECT_TRUE(IsVisible("BuildingListPopup"));
    EXPECT_EQ(Town().Sites[0].ConstructionDecreaseAdsCnt(), 0);
}

TEST_F(BuildingsTest, AFacilityIsOnOfferOnlyOnceItsConditionsHold) {
    StartWithShop();
    // The cash is there, so a missing purchase button can only be due to the conditions.
    SetCash(Facilities().Streetlamp2.PurchaseCost);
    UIPopups::ShowBuildingListPopup(eFacility::Streetlamp2);
    Wait(0.6);
    EXPECT_TRUE(IsVisible("img_glow"));
    EXPECT_FALSE(IsVisible("btn_purchase"));
    Press("tabBtn_building");
    Press("tabBtn_facility");
    // After the change of tabs the button on offer belongs to AutoTout, as the check below shows.
    Press("btn_purchase");
    EXPECT_TRUE(Facilities().AutoTout.IsBuilt());
}

TEST_F(BuildingsTest, AScrollAskedForBeforeTheListOpensIsRemembered) {
    StartWithShop();
    // The popup is not open yet, so the request has to be kept until it is; the glow on the item
    // proves that it was.
    UIPopups::Get<BuildingListPopup>()._siteContent->MoveToSiteItem(4, 3);
    Press("_btnBuildingList");
    EXPECT_TRUE(IsVisible("img_glow"));
}

TEST_F(BuildingsTest, TheStoreGridScrollsOnlyOnceTheTutorialIsOver) {
    Open("after-tutorial");
    // Opens the store grid, drags down by half its height and returns how far it has scrolled. The
    // offset is read before the popups are closed, and closing them lets the next call start
    // afresh.
    const auto dragGrid = [this] {
        UIPopups::ShowFloorStoreManagePopup(Town().Sites[0], 0);
        Wait(0.6);
        Press("tabBtn_changeStore");
        const Sight grid = See("_changeStoreContent/_scrollRect");
        const Rect area = grid.Area;
        Drag(area.Center() - Vec2{0, area.Size().y / 4}, area.Center() + Vec2{0, area.Size().y / 4}, 0.3);
        Wait(0.5);
        const float moved = grid.At->Get<ScrollView>()->Offset();
        CloseGreetings();
        return moved;
    };
    // One step short of the maximum still counts as being in the tutorial, so the same drag must
    // not move the grid.
    Town().TutorialStep = InGameData::MAX_TUTORIAL - 1;
    EXPECT_EQ(dragGrid(), 0);
    Town().TutorialStep = InGameData::MAX_TUTORIAL;
    EXPECT_GT(std::abs(dragGrid()), 10);
}

TEST_F(BuildingsTest, StoreTypesUnlockForHonorAndUpgradeToAGroupBonus) {
    StartWithShop({eFacility::BonusCashBar, eFacility::Stall1});
    Town().Sites[0].StartBuild();
    Town().Sites[0].FinishConstruction();
    Wallet().PureHonor = 190;
    Reopen();
    PressSite();
    Press("btn_site");
    // Flower waits for its honor: not its own picture yet, only the curtains in its colour under the lock.
    const Image& view = *See("btn_item[1]").At->Find("img_storeView")->Get<Image>();
    EXPECT_EQ(view.GetSprite(), Sprite::Get("stores/Unopened"));
    EXPECT_EQ(view.Tint, (Color{0.78f, 0.65f, 0.59f}));
    EXPECT_TRUE(See("btn_item[1]").At->Find("_viewLock")->IsActive());
    Press("btn_item[1]");
    Press("btn_conditionUnlock");
    Wait(0.5);
    EXPECT_NEAR(See("NewStoreTypePopup/img_storeType").At->Get<Image>()->Flash, 0.2f, 0.01f);
    Press("NewStoreTypePopup/btn_confirm");
    EXPECT_FALSE(IsVisible("NewStoreTypePopup"));
    EXPECT_TRUE(Town().StoreTypes->GetStoreType(eStoreType::Flower).IsOpen());

    Reopen();
    const BigValue fee = FirstFloor().CalculatedFee;
    // Far more leaf than the upgrades cost, so the price plays no part in this test.
    Wallet().AddLeaf(BigValue(10).Pow(30));
    Press("_btnStoreUpgrade");
    for (int i = 0; i < 3; ++i) Press("StoreUpgradePopupItem/btn_upgrade");
    EXPECT_EQ(TextOf("txt_bonusProgress"), "31 / 60");
    Back();
    // The three upgrades raise the fee by 40 percent: 200 would become 280. The ratio is compared,
    // so the shop's own fee does not matter.
    EXPECT_NEAR((FirstFloor().CalculatedFee / fee).ToDouble(), 1.4, 0.01);
}

TEST_F(BuildingsTest, AnUpgradeThatWasPaidForOutlivesACrash) {
    StartWithShop({eFacility::Stall1});
    // Leaf for a single upgrade, so a balance of 0 together with level 2 shows that price and
    // upgrade were stored together.
    Wallet().AddLeaf(Town().StoreTypes->GetStoreType(eStoreType::Donut).GetUpgradeCost(0));
    Press("_btnStoreUpgrade");
    Tap("StoreUpgradePopupItem/btn_upgrade");
    // Launched with no wait after the tap, so only what the tap itself has stored can still be
    // there.
    Launch({});
    Settle();
    EXPECT_EQ(Wallet().Leaf, 0);
    EXPECT_EQ(Town().StoreTypes->GetStoreType(eStoreType::Donut).UpgradeLevel, 2u);
}

TEST_F(BuildingsTest, EachFacilitysButtonOpensItsScreen) {
    StartWithShop({eFacility::AutoTout, eFacility::BonusCashBar, eFacility::Stall1, eFacility::SpecialQuestBoard,
                   eFacility::TouristAttraction, eFacility::PrepIngredients});
    const std::pair<eFacility, const char*> screens[] = {{eFacility::AutoTout, "AutoToutPopup"},
                                                         {eFacility::BonusCashBar, "FacilityManagePopup"},
                                                         {eFacility::Stall1, "StallManagePopup"},
                                                         {eFacility::SpecialQuestBoard, "SpecialQuestPopup"},
                                                         {eFacility::TouristAttraction, "TouristAttractionPopup"},
                                                         {eFacility::PrepIngredients, "PrepIngredientsGame"}};
    for (const auto& [facility, screen] : screens) {
        SCOPED_TRACE(screen);
        PressFacility(facility);
        Press("btn_show");
        Until(screen, 2);
        // The screen has to be closed before the next facility can be pressed in the town.
        CloseGreetings();
    }
}

TEST_F(BuildingsTest, TheStoreListAndTheSpeedUpFitTheirTexts) {
    for (const char* language : {"en", "ko"}) {
        SCOPED_TRACE(language);
        Open("after-tutorial", language);
        UIPopups::ShowFloorStoreManagePopup(Town().Sites[0], 0);
        Wait(0.6);
        Press("tabBtn_changeStore");
        FloorStoreChangeStoreContent& list = *UIPopups::Get<FloorStoreManagePopup>()._changeStoreContent;
        for (ChangeStoreListItem* item : list._items) {
            // Scrolls to the item, opens its condition and lays the new-type popup over it, so one
            // check measures the texts of all three.
            list.MoveToSiteItem(ToInt(item->Data->Info.StoreType));
            list._openCondition->ShowOpenCondition(*item);
            UIPopups::ShowNewStoreTypePopup(item->Data->Info.StoreType);
            Wait(0.1);
            EXPECT_EQ(Overflowing(), std::vector<std::string>{});
            // Takes away only the popup on top; the store list underneath is needed for the next
            // item.
            PopupMgr::Instance().RemovePopup();
        }
        CloseGreetings();
        // Ninety-nine hours give the remaining time a long text to fit in.
        StartConstruction(99 * 3600);
        Press("_constructionObj");
        EXPECT_EQ(Overflowing(), std::vector<std::string>{});
    }
}

TEST_F(BuildingsTest, TheTipJarPaysAtOnceBelowHalfAndWithABonusAbove) {
    StartWithShop({eFacility::TipObj});
    // These amounts lie just on either side of the half-full mark. With 74 the button pays the
    // plain sum at once; with 75 it opens a screen whose reward button pays 1.2 times as much, so
    // 1,000 saved would become 1,200.
    for (const int tips : {74, 75}) {
        SetCash(0);
        Facilities().TipObj.SavedCnt = static_cast<float>(tips);
        // Read before the claim, which empties the jar.
        const double saved = Facilities().TipObj.SavedCash().ToDouble();
        PressFacility(eFacility::TipObj);
        if (tips == 75) Press("btn_getCash");
        // Killed while the coins fly: the jar is found empty and its cash paid.
        Tap(tips == 75 ? "btn_getReward" : "btn_getCash");
        Wait(0.1);
        ASSERT_GT(GoUpWealthEffect::Instance().InFlight(eAsset::Cash), BigValue{});
        Launch({});
        Settle();
        CloseGreetings();
        EXPECT_NEAR(Wallet().Cash.ToDouble(), saved * (tips == 75 ? 1.2 : 1), 1);
        EXPECT_EQ(Facilities().TipObj.SavedCnt, 0);
    }
}

TEST_F(BuildingsTest, AChosenSkinIsKept) {
    StartWithShop({eFacility::TipObj});
    PressFacility(eFacility::TipObj);
    Press("btn_show");
    Press("btn_next");
    Press("btn_select");
    Reopen();
    // The town begins with skin 0, so one press of next selects skin 1, which has to outlive the
    // reopening.
    EXPECT_EQ(Facilities().TipObj.UsingSkinNum, 1);
}

TEST_F(BuildingsTest, TheMusicBoxKeepsOneTrackInTheLoop) {
    StartWithShop({eFacility::BGMList});
    BGMListData& box = Facilities().BGMList;
    box.AcquireBGM(eBGM::Track2);
    for (const eBGM bgm : EnumValues<eBGM>()) {
        // Locks every track after the second, so exactly two can be in the loop.
        if (bgm > eBGM::Track2) box.BGMStates[ToInt(bgm)] = eBGMState::Lock;
    }
    PressFacility(eFacility::BGMList);
    Press("btn_show");
    Press("btn_play[1]");
    EXPECT_EQ(box.LastSelectBGM, eBGM::Track2);
    Press("btn_loop[0]");
    // The first track has just left the loop, so this one is the last in it and the press must
    // change nothing.
    Press("btn_loop[1]");
    EXPECT_EQ(box.BGMStates[0], eBGMState::ExceptLoop);
    EXPECT_EQ(box.BGMStates[1], eBGMState::Loop);
    // The player's choices are stored with the tap, not left to the next auto-save.
    const auto stored =
        nlohmann::json::parse(PreferenceStore::Instance().GetString("InGameData"))["Facility"]["BGMList"];
    // The chosen track is stored as a number, while the loop states are stored by name.
    EXPECT_EQ(stored["LastSelectBGM"], ToInt(eBGM::Track2));
    EXPECT_EQ(stored["BGMStates"][0], "ExceptLoop");
    EXPECT_EQ(stored["BGMStates"][1], "Loop");
}

TEST_F(BuildingsTest, NoTextOverflowsInEitherLanguageWithTheLargestAmounts) {
    for (const char* language : {"en", "ko"}) {
        Open("full", language);
        // Site 4 and floor 3, counted from 0, are the same ones that the store screen below opens;
        // likewise Stall5 is the stall with index 4.
        Town().FloorStoreLevelUp(4, 3, 90'000, false);
        Facilities().FacilityLevelUp(eFacility::Stall5, 90'000);
        Town().StoreTypes->StoreTypeLevelUp(eStoreType::Donut, 9'000);
        Facilities().TipObj.SavedCnt = TipObjData::MAX_SAVED_CNT;

        std::vector<Action> screens{
            [] { UIPopups::ShowBuildingListPopup(eBuildingListContent::Site); },
            [] { UIPopups::ShowFloorStoreManagePopup(Town().Sites[4], 3); },
            [] { UIPopups::ShowStallManagePopup(Facilities().GetStall(4)); },
            [] { UIPopups::ShowFacilityManagePopup(Facilities().AutoTout); },
            [] { UIPopups::ShowFacilityManagePopup(Facilities().BonusCashBar); },
            UIPopups::ShowStoreUpgradePopup,
            UIPopups::ShowGetSavedTipCashPopup,
            UIPopups::ShowBGMListPopup,
        };
        for (const eFacility type : EnumValues<eFacility>()) {
            // Every third facility, 0, 3, 6 and so on, stands for the rest and keeps the test
            // short.
            if (ToInt(type) % 3 == 0) screens.emplace_back([type] { UIPopups::ShowBuildingListPopup(type); });
        }
        for (const Action& show : screens) {
            show();
            Wait(0.5);
            // The list holds whatever overflows, so a failure prints the culprits along with the
            // language.
            EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << language;
            // Closes the screen just measured, so its texts are not counted again with the next
            // one.
            Back();
        }
    }
}

}  // namespace
