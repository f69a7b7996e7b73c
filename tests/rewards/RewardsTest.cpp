
/*
 * Checks what the player is given beside the ordinary fees: boosts, pay for an absence, the bonus
 * bar and mail. The fixture starts a town in its constructor, and the tests then press buttons,
 * move the clock with Away and Restart, and read the wallet. Cash payments are judged as multiples
 * of the average fee, so they do not depend on the town's prices. Relaunches in between show what
 * was really stored.
 */
#include "foundation/time/TimeMgr.h"
#include "model/facilities/FacilitiesData.h"
#include "model/mail/PostBoxData.h"
#include "model/quests/AdditionalData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "platform/cloud/Cloud.h"
#include "platform/device/Device.h"
#include "support/OperatorAccess.h"
#include "support/PlayTest.h"
#include "town/customers/CustomerController.h"

namespace {

// Absences are given to Restart and Away in seconds.
constexpr double HOUR = 3600;
// Seconds allowed for a payment to reach the wallet before it is read.
constexpr double FLIGHT = 4;

/// In the first town nobody but the player gathers cash, so the wallet moves only by what is tested.
class RewardsTest : public PlayTest {
protected:
    // The town runs before a test's first line, so Data() can be used at once; a test that needs
    // another town calls Start again.
    RewardsTest() { Start("after-tutorial"); }

    static WealthData& Wallet() { return *Data().Wealth; }
    static AdditionalData& Additional() { return *Data().Additional; }

    void Press(std::string_view name) {
        Tap(name);
        Wait(0.5);
    }

    /// How many average fees the tap pays.
    double FeesPaidBy(std::string_view name) {
        const BigValue before = Wallet().Cash;
        Tap(name);
        Wait(FLIGHT);
        // The fee is read after the payment, so the result holds only if the tap leaves the fee
        // alone. A rise of 2000 at a fee of 50 gives 40.
        return ((Wallet().Cash - before) / Data().InGame->AverageAllSiteFee).ToDouble();
    }
};

TEST_F(RewardsTest, ABoostLastsFifteenMinutesOfPlay) {
    Press("btn_adsBuff");
    EXPECT_TRUE(IsVisible("_stallBuff/_lock"));
    EXPECT_FALSE(IsVisible("btn_tutorialSiteBuff"));
    Press("_speedBuff/btn_showAds");
    Wait(5.5);
    EXPECT_FALSE(IsVisible("_speedBuff/btn_showAds"));
    const double left = Additional().AdsBuff.Remaining(eAdsBuff::CustomerSpeed).TotalSeconds();
    // Fifteen minutes are 900 seconds; the margin covers the play since the boost began.
    EXPECT_NEAR(left, 900, 2);

    Restart(60);
    EXPECT_FLOAT_EQ(CustomerController::Instance().MoveSpeed, 2.5f);
    EXPECT_TRUE(IsVisible("btn_adsBuff/img_buffs"));
    // The clock's ticks alone, without a quarter of an hour of frames.
    for (int second = 0; second < left - 4; ++second) TimeMgr::Instance().DecreaseTimePerSec.Raise();
    // With 899 seconds left, the loop has raised 895 ticks, so at most four remain and the wait
    // below runs past the end. Had the minute away been charged to the boost, it would be over
    // already.
    EXPECT_TRUE(Additional().AdsBuff.IsAnyBuffOn());
    Wait(5);
    EXPECT_FALSE(IsVisible("btn_adsBuff/img_buffs"));
    // The HUD saw the boost only as the town loaded, and the dot is for a boost seen to end after that.
    EXPECT_FALSE(IsVisible("btn_adsBuff/_imgNotice"));
    EXPECT_FLOAT_EQ(CustomerController::Instance().MoveSpeed, 2);
}

TEST_F(RewardsTest, TheBoostDotOutlastsAPopupAtStartUp) {
    // A day away brings two popups at start-up, attendance and then the offline reward. The dot
    // has to be there after both, and goes once the boost popup has been opened.
    Restart(24 * HOUR);
    Press("btn_attendance");
    Wait(2);
    Press("AttendancePopup/btn_close");
    Press("OfflineRewardPopup/btn_getReward");
    EXPECT_TRUE(IsVisible("btn_adsBuff/_imgNotice"));
    Press("btn_adsBuff");
    Back();
    Wait(0.5);
    EXPECT_FALSE(IsVisible("btn_adsBuff/_imgNotice"));
}

TEST_F(RewardsTest, AnAbsencePaysByTheMinuteUpToItsCap) {
    Away(90);
    EXPECT_FALSE(IsVisible("OfflineRewardPopup"));

    Away(600);
    // Back must not throw the offer away, as its button is tapped next.
    Back();
    Wait(0.5);
    // Ten minutes at four fees a minute make 40. The margin of 0.3 is worth four and a half
    // seconds of absence.
    EXPECT_NEAR(FeesPaidBy("OfflineRewardPopup/btn_getReward"), 40, 0.3);

    // Leaving again with the offer open spoils neither it nor the next.
    Restart(5 * HOUR);
    Away(10);
    EXPECT_TRUE(IsVisible("_maxIcon"));
    // Five hours at four fees a minute would be 1200; the cap of 720 is three hours' worth. A
    // capped sum no longer depends on the exact seconds, hence the tiny margin.
    EXPECT_NEAR(FeesPaidBy("OfflineRewardPopup/btn_getReward"), 720, 1e-6);
    Wallet().AddItem(eAsset::AdsSkipTicket, 1);
    Away(4 * HOUR);
    // The ad button pays twice the cap, and with a ticket in hand it does so within the wait of
    // FeesPaidBy.
    EXPECT_NEAR(FeesPaidBy("OfflineRewardPopup/_btnShowAds"), 1440, 1e-6);
    Restart();
    EXPECT_FALSE(IsVisible("OfflineRewardPopup"));
}

TEST_F(RewardsTest, TheBonusBarStaysUntilItIsTaken) {
    Start("mid");
    Data().InGame->Facility->BonusCashBar.PlayProcessWhenShutdown();
    Until("btn_bonusBar", 25);
    Wait(0.5);
    Press("btn_bonusBar");
    // Leaving the popup must not use up the bar, so it is opened a second time before the reward
    // is taken.
    Back();
    Wait(0.5);
    Press("btn_bonusBar");
    const BigValue before = Wallet().Cash;
    Tap("BonusCashBarPopup/_btnShowAds");
    Wait(FLIGHT);
    // A lower bound only, since in this town cash may also come in from elsewhere during the wait.
    EXPECT_GE(Wallet().Cash - before, Data().InGame->AverageAllSiteFee * 140);
    EXPECT_FALSE(IsVisible("btn_bonusBar"));
}

TEST_F(RewardsTest, MailArrivesInTheOpenBoxAndPaysOnce) {
    Press("btn_menu");
    Press("btn_postBox");
    EXPECT_TRUE(IsVisible("_mailEmptyObj"));
    Cloud::Instance().SignInAsOperator({}, {}, {});
    Wait(0.1);
    Cloud::Instance().Set("Official/PostBox/O_1",
                          MailItem::Make(TimeMgr::Now().AddHours(30), eAsset::Gem, 7, "Hello").ToJson());
    Until("PostBoxMail", 5);
    EXPECT_EQ(TextOf("PostBoxMail/txt_name"), "Gems x7");
    Press("rt_getBtn");
    EXPECT_TRUE(IsVisible("_mailEmptyObj"));

    Restart();
    Data().PostBox->AddGameStartReward();
    Press("btn_menu");
    Press("btn_postBox");
    Press("btn_receiveAll");
    Wait(FLIGHT);
    // The 7 come from the mail taken before the restart and the 100 from the start reward. Were
    // the first mail offered again, receiving all would bring the sum to 119.
    EXPECT_EQ(Wallet().Gem, 5U + 7 + 100);
    EXPECT_FALSE(IsVisible("PostBoxMail"));
}

TEST_F(RewardsTest, AMailTakenJustBeforeAKillIsPaidOnTheDeviceAndInTheCloud) {
    const unsigned before = Wallet().Gem;
    Data().PostBox->AddPersonalMail("P_77", MailItem::Make(TimeMgr::Now().AddDays(1), eAsset::Gem, 77, "Hello"));
    Press("btn_menu");
    Press("btn_postBox");
    Tap("rt_getBtn");
    // Far shorter than FLIGHT, so the payment has to be recorded at the tap and not when its show
    // ends.
    Wait(0.2);
    const nlohmann::json cloud = OperatorAccess().Get(OperatorAccess::Home());
    EXPECT_EQ(cloud["Wealth"]["Gem"], before + 77);
    EXPECT_EQ(cloud["PostBox"]["ReceivedMail"]["P_77"]["MailState"], "Received");

    Launch({});
    Settle();
    EXPECT_EQ(Wallet().Gem, before + 77);
    EXPECT_TRUE(Data().PostBox->ReceivedMail.contains("P_77"));
    // The mail has to leave this box as it enters the received ones, or it could be taken twice.
    EXPECT_FALSE(Data().PostBox->PersonalPostBox.contains("P_77"));
}

TEST_F(RewardsTest, AFailedRefreshFreesItsButton) {
    Press("btn_menu");
    Press("btn_postBox");
    Device::Instance().Working.Cloud = false;
    Press("btn_refresh");
    EXPECT_FALSE(IsVisible("_refreshIcon"));
    Device::Instance().Working.Network = false;
    // This press can bring up the popup only if the failure before it gave the button back.
    Press("btn_refresh");
    EXPECT_TRUE(IsVisible("ConfirmPopup"));
}

}  // namespace
