/*
 * Drives the management screens by tapping named nodes in a running town and compares their texts
 * and marks with the model. Each test starts a saved town, bends staff, wealth or costumes
 * straight in the data where it needs to, then opens pages and reads them back. A parameterised
 * suite opens popups for enum values and data records in two towns and two languages and looks for
 * overflowing text. Most steps wait after a tap, since a page read too early would still show its
 * former state.
 */
#include "engine/render/Image.h"
#include "model/costumes/CostumesData.h"
#include "model/customers/CustomersData.h"
#include "model/quests/AdditionalData.h"
#include "model/staff/StaffsData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/links/ConversationLink.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "support/PlayTest.h"

namespace {

class PeopleScreensTest : public PlayTest {
protected:
    static InGameData& Town() { return *Data().InGame; }
    // Looked up through Data() at each call, so no reference is kept across a Restart().
    static StaffData& Poppy() { return Town().Staffs->GetStaff(eStaffType::Site1StaffA); }

    /// Taps, and lets what opens come to rest.
    void Press(std::string_view name) {
        Tap(name);
        Wait(0.6);
    }

    // The first two arguments are the site index and the member's index in that site, so 0, 0 is
    // Poppy's page.
    void OpenStaffPage(std::string_view tab) {
        UIPopups::ShowSiteStaffManagePopup(0, 0, true);
        Wait(0.6);
        Press(tab);
    }

    // Waits a second even when no conversation runs, so a loop around it lets the game move on.
    void SitThroughConversation() {
        if (ConversationLink::IsRunning()) ConversationLink::Instance().OnClickEnd();
        Wait(1);
    }
};

}  // namespace

TEST_F(PeopleScreensTest, AHiringLeadsFromTheHudToTheNewMembersPage) {
    Start("after-tutorial");
    // The restart builds the HUD anew from the unhired state, which is what brings up
    // btn_goToEmploy.
    Poppy().HeartExp = StaffData::NOT_HIRED;
    Restart();
    Press("btn_goToEmploy");
    Wait(0.6);  // past the page's late refresh of the hearts
    EXPECT_EQ(TextOf("txt_staffName"), "???");
    int fills = 0;
    // The hearts share one name, so they are found by walking the subtree. Counting them keeps the
    // zero check from passing over nothing.
    for (Node* node : See("SiteStaffManagePopup/_hearts").At->Subtree()) {
        if (node->Name != "img_heartFills") continue;
        ++fills;
        EXPECT_EQ(node->Get<Image>()->FillAmount, 0) << "no heart is filled before the hiring";
    }
    EXPECT_EQ(fills, 10);
    EXPECT_FALSE(IsVisible("txt_curHeart")) << "no heart, and no hours, before the hiring";
    EXPECT_EQ(TextOf("txt_nextHeart"), "1");
    EXPECT_NE(TextOf("txt_nextBurningTime").find("30s"), std::string::npos) << "what the first heart works";
    EXPECT_FALSE(IsVisible("txt_levelUpNeedExp"));
    Press("btn_employ");
    // The back key must leave the hiring popup standing.
    Back();
    EXPECT_TRUE(IsVisible("StaffEmployPopup"));

    // The number of conversations is left open. The bound of 30 ends the loop if the popup never
    // comes.
    for (int i = 0; i < 30 && !IsVisible("NewStaffPopup"); ++i) SitThroughConversation();
    // The new member's popup must outlast the back key too, for its button is pressed next.
    Back();
    Wait(0.6);
    Press("NewStaffPopup/btn_information");
    EXPECT_EQ(TextOf("txt_staffName"), "Poppy");
    Press("btn_nextStaff");
    EXPECT_EQ(TextOf("txt_staffName"), "Poppy") << "the second member waits for a third floor";
    Press("SiteStaffManagePopup/btn_close");
    EXPECT_TRUE(IsVisible("btn_menu"));
    EXPECT_FALSE(IsVisible("btn_goToEmploy"));
}

TEST_F(PeopleScreensTest, FeedingTakesOneHelpingAtATimeAndNoneAtTheTop) {
    Start("mid");
    Poppy().HeartExp = 0;
    Poppy().AddExp(5);
    auto& stocks = Data().Wealth->StaffFoodStocks;
    stocks = {};
    // A reference into the stocks, so it follows each feeding. The other kinds are empty, which
    // leaves one food to give.
    unsigned& pancakes = stocks[ToInt(eStaffFood::StaffFood7)] = 3;
    OpenStaffPage("tabBtn_food");

    Tap("food");
    Wait(0.1);
    // Comes 0.1 seconds after the first tap and must not count: the stock goes from 3 to 2, not to
    // 1.
    Tap("food");
    EXPECT_EQ(pancakes, 2u);
    // Five points were added before the meal, so the 2 counts from the start of the current heart
    // and not from zero.
    EXPECT_EQ(TextOf("txt_levelUpNeedExp"), "2 / 20");

    // Lets the first helping run its course, so that the next tap can only be turned down because
    // the experience is at its top.
    Wait(1.2);
    Poppy().AddExp(2000);
    Tap("food");
    EXPECT_EQ(pancakes, 2u);
}

TEST_F(PeopleScreensTest, AnEmptyLarderLeadsToTheKitchenOnOffer) {
    Start("after-tutorial");
    // Hires her in the data alone, without the scenes that the hiring test plays through.
    Poppy().OnEmploy();
    Data().Wealth->StaffFoodStocks = {};
    OpenStaffPage("tabBtn_food");
    Press("btn_facilityList");
    EXPECT_TRUE(IsVisible("BuildingListPopup/img_glow"));
}

TEST_F(PeopleScreensTest, WearingACostumeMovesOnlyItsOwnKindsMark) {
    Start("mid");
    // Undresses everyone first, or outfits from the saved town could add marks of their own.
    for (const eCostumeType type : EnumValues<eCostumeType>()) {
        for (CostumeData& costume : Town().Costumes->GetCostumes(type)) costume.ChangeStaff(eStaffType::None);
    }
    auto& hats = Town().Costumes->GetCostumes(eCostumeType::eHat);
    auto& scarves = Town().Costumes->GetCostumes(eCostumeType::eScarf);
    for (CostumeData* costume : {&hats[0], &hats[1], &scarves[0]}) costume->AddPiece(30);
    // The pieces given above pay for the level-up, which comes before the costume is put on.
    const auto wear = [this](std::string_view tile) {
        Press(tile);
        Press("CostumeInfoPopup/btn_levelUp");
        Press("btn_equip");
    };

    OpenStaffPage("tabBtn_costume");
    wear("costume[0]");
    Press("btn_scarf");
    wear("costume[0]");
    Press("btn_hat");
    // The second hat replaces the first, with a scarf put on in between that must stay untouched.
    wear("costume[1]");
    EXPECT_EQ(Poppy().Equiped(eCostumeType::eHat), &hats[1]);
    EXPECT_TRUE(IsVisible("_equipMark"));
    // The index picks the second visible mark, so its absence shows that the mark moved and was
    // not doubled.
    EXPECT_FALSE(IsVisible("_equipMark[1]"));

    Press("btn_scarf");
    EXPECT_TRUE(IsVisible("_equipMark"));
    Press("costume[0]");
    // The same button takes off a costume that is already worn.
    Press("btn_equip");
    EXPECT_FALSE(IsVisible("_equipMark"));
    EXPECT_EQ(Poppy().Equiped(eCostumeType::eScarf), nullptr);
}

TEST_F(PeopleScreensTest, AStoryPaysItsGemsOnce) {
    Start("after-tutorial");
    const unsigned gems = Data().Wealth->Gem;
    Press("btn_customers");
    EXPECT_TRUE(IsVisible("_baseCustomerTabNotice"));
    Press("visitor");
    EXPECT_EQ(TextOf("txt_buffDescription"), "No special bonus, just good company.");
    // The story can be replayed, but two sittings add 10 gems in total, not 20.
    for (int i = 0; i < 2; ++i) {
        Press("btn_story");
        Wait(2);
        EXPECT_TRUE(ConversationLink::IsRunning());
        SitThroughConversation();
    }
    EXPECT_EQ(Data().Wealth->Gem, gems + 10);

    Press("BaseCustomerInfoPopup/btn_next");
    EXPECT_EQ(TextOf("BaseCustomerInfoPopup/txt_name"), "???");
    Press("BaseCustomerInfoPopup/btn_close");
    EXPECT_FALSE(IsVisible("_baseCustomerTabNotice"));
}

TEST_F(PeopleScreensTest, ANewGuestIsAnnouncedAndLeadsToTheirPage) {
    Start("after-tutorial");
    Town().Customers->GetGuest(eGuest::GuestGuide).OnSpawned();
    Wait(0.6);
    Press("NewCustomerPopup/btn_information");
    EXPECT_EQ(TextOf("GuestInfoPopup/txt_name"), "Gigi");
}

TEST_F(PeopleScreensTest, TheBaronPaysForAnAdAndLeavesEitherWay) {
    Start("after-tutorial");
    Data().Wealth->AdsSkipTicket = 1;
    const BigValue cash = Data().Wealth->Cash;
    int departures = 0;
    // Closing comes first, so the check at the head of the second round proves that it paid
    // nothing.
    for (const char* button : {"GuestAdsPigPopup/btn_close", "GuestAdsPigPopup/_btnShowAds"}) {
        EXPECT_EQ(Data().Wealth->Cash, cash);
        UIPopups::ShowGuestAdsPigPopup([&] { ++departures; });
        Wait(1);
        Press(button);
        Wait(3);
    }
    EXPECT_EQ(departures, 2);
    // The ad pays 150 average fees: with a fee of 10, cash grows by 1500.
    EXPECT_EQ(Data().Wealth->Cash, cash + Town().AverageAllSiteFee * 150);
}

TEST_F(PeopleScreensTest, AnAbilityCostsItsGemsOrSaysWhatIsLacking) {
    Start("after-tutorial");
    Data().Wealth->Gem = 60;
    Press("btn_ability");
    Press("TownAbilityPopup/btn_levelUp[1]");
    // The first level takes 30 of the 60 gems. The 30 left do not cover the next one, so this
    // press brings up a question instead.
    Press("TownAbilityPopup/btn_levelUp[1]");
    EXPECT_TRUE(IsVisible("YesNoPopup"));
    // Reading after a restart shows that the price and the level were both saved.
    Restart();
    EXPECT_EQ(Data().Wealth->Gem, 30u);
    EXPECT_EQ(Data().Additional->TownAbility.GetLevel(eTownAbility::DecAutoTout), 1u);
}

TEST_F(PeopleScreensTest, ANewRankIsCelebratedUntilItsButtonIsPressed) {
    Start("after-tutorial");
    Data().Wealth->AddPureHonor(300);
    Wait(1.2);
    // The back key must not close the celebration, whose own button is pressed next.
    Back();
    Press("TownRankUpPopup/btn_confirm");
    Press("TownRank/_plate");
    EXPECT_EQ(TextOf("TownRankPopup/txt_rank"), "Rank 2");
}

class PeopleTextsTest : public PlayTest, public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

// Combine pairs each town with each language, which makes four runs.
INSTANTIATE_TEST_SUITE_P(Towns, PeopleTextsTest,
                         testing::Combine(testing::Values("after-tutorial", "full"), testing::Values("en", "ko")));

TEST_P(PeopleTextsTest, EveryPageFitsItsTexts) {
    const auto& [town, language] = GetParam();
    Start(town, language);
    // Comparing with an empty list makes a failure print the offending texts. The popups are
    // cleared so that the next opening starts from an empty stack.
    const auto check = [this](const Action& open) {
        open();
        Wait(0.1);
        EXPECT_EQ(Overflowing(), std::vector<std::string>{});
        PopupMgr::Instance().PopupClean();
    };
    for (const eCustomer type : EnumValues<eCustomer>()) check([=] { UIPopups::ShowBaseCustomerInfoPopup(type); });
    for (const eGuest type : EnumValues<eGuest>()) check([=] { UIPopups::ShowGuestInfoPopup(type); });
    for (CustomerData& data : Data().InGame->Customers->BaseCustomers)
        check([&] { UIPopups::ShowNewCustomerPopup(data); });
    for (const StaffData& staff : Data().InGame->Staffs->Staffs) {
        // Capturing by reference is enough, because check calls the opener before it returns.
        check([&] { UIPopups::ShowSiteStaffManagePopup(staff.MatchedSite.SiteIdx, staff.StaffIntIdx, true); });
    }
    for (StaffData& staff : Data().InGame->Staffs->Staffs) check([&] { UIPopups::ShowNewStaffPopup(staff); });
    for (const eCostumeType type : EnumValues<eCostumeType>()) {
        for (CostumeData& costume : Data().InGame->Costumes->GetCostumes(type))
            check([&] { UIPopups::ShowCostumeInfoPopup(costume, Data().InGame->Staffs->Staffs.front(), {}); });
    }
    check([] { UIPopups::ShowGuestAdsPigPopup({}); });
    // The five functions share one signature, which lets a single list of function pointers hold
    // them.
    for (const auto open :
         {UIPopups::ShowStaffListPopup, UIPopups::ShowCustomerListPopup, UIPopups::ShowTownAbilityPopup,
          UIPopups::ShowTownRankPopup, UIPopups::ShowTownRankUpPopup}) {
        check(open);
    }
}

TEST_F(PeopleScreensTest, TheStaffListSaysWhoMayBeHiredEachTimeItOpens) {
    // Bao's floor stands in mid.json; Ripple's, the second building's third, does not.
    Start("mid");
    const std::string ready = "Ready to be hired: come and meet them!";
    UIPopups::ShowStaffListPopup();
    Wait(0.6);
    EXPECT_EQ(TextOf("member/txt_condition"), ready);
    EXPECT_EQ(TextOf("member/txt_condition[1]"), "Can be hired once Floor 3 of the Second Building is built.");
    Back();
    Wait(0.6);

    // Sites count from 0, so this is the second building. It changes while the list is closed, so
    // the next opening must work out the conditions afresh.
    Town().Sites[1].BuiltFloorNum = 3;
    UIPopups::ShowStaffListPopup();
    Wait(0.6);
    EXPECT_EQ(TextOf("member/txt_condition[1]"), ready);
}

TEST_F(PeopleScreensTest, TheStaffListShowsAnEmptySlotAsItsOutlineAndAScarfLarger) {
    Start("mid");
    Poppy().HeartExp = 25;
    for (const eCostumeType type : EnumValues<eCostumeType>()) {
        // A slot may be empty already, in which case there is nothing to take off.
        if (CostumeData* worn = Poppy().Equiped(type)) worn->EmptyMatchedStaff();
    }
    Town().Costumes->GetCostumes(eCostumeType::eScarf).front().ChangeStaff(eStaffType::Site1StaffA);
    UIPopups::ShowStaffListPopup();
    Wait(0.6);
    // Gathers what tells the slots apart, so that one comparison covers flash, tint and scale.
    struct Looks {
        float Flash;
        Color Tint;
        float Scale;
        bool operator==(const Looks&) const = default;
    };
    const auto slot = [](int i) {
        const Node& node = *See("member/img_costumes[" + std::to_string(i) + "]").At;
        return Looks{node.Get<Image>()->Flash, node.Get<Image>()->Tint, node.Scale.x};
    };
    const Looks empty{1, {0.75f, 0.61f, 0.54f}, 1};
    EXPECT_EQ(slot(0), empty);
    // The scarf has the second slot, drawn in its own colours at 1.2 times the size. The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(slot(1), (Looks{0, WHITE, 1.2f}));
    EXPECT_EQ(slot(2), empty);
}
