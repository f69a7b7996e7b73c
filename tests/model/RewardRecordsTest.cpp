/*
 * Covers boosts from ads, offline offers and the mail box. The mail tests stand in for the cloud:
 * they fill two members with the contents of the official and personal boxes, and Connect answers
 * each read from them. StartAt begins a session at a chosen time and connects again, which lets a
 * test repeat a read against the same cloud contents.
 */
#include "model/RecordsFixture.h"

namespace {

class RewardRecordsTest : public RecordsFixture {
protected:
    static PostBoxData& PostBox() { return *Data().PostBox; }

    // Gives the mail as the text the cloud would hold. Negative days make a mail that has already
    // run out.
    static std::string Mail(eAsset asset, unsigned cnt, double days = 1) {
        return MailItem::Make(TimeMgr::Now().AddDays(days), asset, cnt, "Hello").ToJson();
    }

    /// Starts the mail over, with a cloud that answers at once.
    void Connect() {
        // Drops the earlier answerer first, so that connecting twice does not answer a read twice.
        PostBox().OnReadWanted.Clear();
        PostBox().OnReadWanted.Add(this, [this](eMailBox box, const PostBoxData::ReadAnswer& answer) {
            answer(box == eMailBox::Official ? _official : _personal);
        });
        PostBox().OnLoadCompleteEvent();
    }

    void StartAt(DateTime now) {
        Start(now);
        Connect();
    }

    // An empty box is a read that succeeded and found nothing; nullopt stands for a read that
    // failed.
    std::optional<PostBoxData::Children> _official = PostBoxData::Children{};
    std::optional<PostBoxData::Children> _personal = PostBoxData::Children{};
};

}  // namespace

TEST_F(RewardRecordsTest, ABuffLastsFifteenMinutesOfPlayHoweverOftenItIsSet) {
    // Dividing by the calculated fee leaves only the boost, so 1 means that none is running.
    const auto gain = [] {
        return (Facilities().Stalls[0].SellingFee / Facilities().Stalls[0].CalculatedFee).ToDouble();
    };
    Facilities().Stalls[0].LevelUp(1);
    Additional().AdsBuff.SetTime(eAdsBuff::StallFee);
    Additional().AdsBuff.SetTime(eAdsBuff::StallFee);
    Wait(480);
    SaveAndRestart(HOUR);
    // 480 + 415 = 895 seconds of play, just short of 900, and ten more pass it. The hour away is
    // not counted, and setting the boost twice does not double it.
    Wait(415);
    EXPECT_NEAR(gain(), 1.3, 1e-6);
    Wait(10);
    EXPECT_EQ(gain(), 1);
    EXPECT_EQ(Additional().AdsBuff.Remaining(eAdsBuff::StallFee), TimeSpan{});
}

TEST_F(RewardRecordsTest, AnOfflineOfferOutlastsAResumeAndComesAgain) {
    OfflineRewardData& offline = Additional().OfflineReward;
    int offers = 0;
    Count(offline.OnOffer, offers);
    Town().AverageAllSiteFee = 100;
    Away(600);
    EXPECT_EQ(offers, 0) << "the tutorial is not over";

    Town().TutorialStep = InGameData::MAX_TUTORIAL;
    Away(90);
    // Neither a short absence nor a clock set back makes an offer.
    Away(-600);
    EXPECT_EQ(offers, 0);

    Away(600);
    // A short absence while an offer waits must neither offer again nor cut the waiting gap of 600
    // seconds down to 5.
    Away(5);
    EXPECT_EQ(offers, 1);
    EXPECT_GE(offline.LastGetOfflineRewardGap().TotalSeconds(), 600);
    offline.ReceiveReward();
    Away(600);
    EXPECT_EQ(offers, 2);
}

TEST_F(RewardRecordsTest, BadMailIsSkippedAndGoodMailPaysOnce) {
    _official = {{"O_1", "not a mail"},
                 {"O_2", R"({"EndTime": "06/02/2026 10:00:00", "AssetType": "Gem", "Cnt": "-1"})"},
                 {"O_3", Mail(eAsset::Gem, 7)},
                 {"O_4", Mail(eAsset::Gem, 9, -1)},
                 {"O_5", R"({"EndTime": "06/02/2026 10:00:00", "AssetType": "Moonbeams", "Cnt": "3"})"}};
    _personal = {{"O_3", Mail(eAsset::Gem, 7)}};
    Connect();
    CollectRewards();
    EXPECT_EQ(PostBox().ReceivedMail.at("O_4").MailState, eMailState::TimeOver);
    EXPECT_TRUE(PostBox().OfficialNotice.IsOn());

    PostBox().ReceiveMail("O_3", {});
    PostBox().ReceiveMail("O_3", {});
    PostBox().ReceiveAllMail();
    // O_3 lies in both boxes and is claimed twice, yet pays once. The 3 cash is O_5, whose unknown
    // asset name is taken as cash. O_1, O_2 and the expired O_4 pay nothing.
    EXPECT_EQ(_rewards, (Rewards{{eAsset::Gem, 7}, {eAsset::Cash, 3}}));

    // The cloud still returns the same mail, so the boxes stay empty only because what was dealt
    // with is remembered.
    StartAt(TimeMgr::Now());
    EXPECT_TRUE(PostBox().OfficialPostBox.empty() && PostBox().PersonalPostBox.empty());
}

TEST_F(RewardRecordsTest, AMailIsWrittenAsTheCloudHoldsIt) {
    EXPECT_EQ(Mail(eAsset::Gem, 7), R"({"EndTime":"06/02/2026 10:00:00","ReceviedTime":null,"AssetType":"Gem",)"
                                    R"("Cnt":"7","Description":"Hello","MailState":"InPostBox"})");
}

TEST_F(RewardRecordsTest, AFailedReadSaysSoAndBringsNoGifts) {
    _official = _personal = std::nullopt;
    // 13:00 lies within the hours of the noon gift, so only the failed read keeps it away.
    StartAt(DateTime(2026, 6, 1, 13));
    EXPECT_TRUE(PostBox().PersonalPostBox.empty());

    std::string outcome;
    PostBox().LoadAllPostBoxMail([&] { outcome += "done"; }, [&] { outcome += "failed"; });
    EXPECT_EQ(outcome, "failed");
}

TEST_F(RewardRecordsTest, AMealtimeGiftComesOnceADayWithinItsHours) {
    // Counts received mail too, so a gift that leaves the box is not missed.
    const auto gifts = [] { return PostBox().PersonalPostBox.size() + PostBox().ReceivedMail.size(); };
    StartAt(DateTime(2026, 6, 1, 11, 59, 57));
    EXPECT_EQ(gifts(), 0u);
    Wait(5);
    EXPECT_EQ(gifts(), 1u);

    // The noon gift is still given at 16:59 but not at 17:01, and the evening one has begun by
    // 18:00. The start at 12:30 adds nothing, as that day's noon gift has already come.
    const std::pair<DateTime, size_t> starts[] = {{DateTime(2026, 6, 1, 12, 30), 1},
                                                  {DateTime(2026, 6, 1, 18, 0), 2},
                                                  {DateTime(2026, 6, 2, 17, 1), 2},
                                                  {DateTime(2026, 6, 3, 16, 59), 3}};
    for (const auto& [now, expected] : starts) {
        StartAt(now);
        Wait(3);
        EXPECT_EQ(gifts(), expected) << now.ToString();
    }
}
