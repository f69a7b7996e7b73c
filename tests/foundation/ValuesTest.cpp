/*
 * Pins down the text forms of numbers, dates and saved records, and how reading treats values that
 * do not fit. Sample lists its fields once for both writing and reading, so a test can read a
 * text, write it back and compare.
 */
#include <gtest/gtest.h>

#include "foundation/save/Archive.h"
#include "support/RulesRun.h"

namespace {

NAMED_ENUM(eSide, None = -1, Left, Right, Max);

struct Sample {
    // The order here is the order of the members in the written text.
    void Fields(Archive& a) {
        a("Cash", Cash);
        a.InRange("Level", Level, 1, 9);
        a.ByName("Side", Side);
        a("When", When);
        a("Slots", Slots);
        a("Names", Names);
        a.Keyed<eSide>("Open", Open);
    }
    std::string Text() {
        return Archive::Write([this](Archive& a) { Fields(a); });
    }
    bool Read(std::string_view text) {
        return Archive::Read(text, [this](Archive& a) { Fields(a); });
    }

    BigValue Cash = 1.5;
    int Level = 1;
    eSide Side = eSide::Left;
    DateTime When{2024, 3, 5, 9, 7, 3};
    std::array<unsigned, 2> Slots{};
    std::vector<std::string> Names;
    std::array<bool, 2> Open{};
};

}  // namespace

TEST(BigValue, ShowsFourDigitsCutNotRounded) {
    // 999999 shows the cut: rounding would carry it to 1000, but it stays 999.9a. Each letter
    // stands for three more zeros, so z is 1e78 and 1e81 goes on with aa.
    const std::pair<const char*, const char*> cases[] = {
        {"0.9", "0"},          {"9999.99", "9999"},        {"10000", "10.00a"}, {"999999", "999.9a"},
        {"1000000", "1.000b"}, {"128499999999", "128.4c"}, {"1e81", "1.000aa"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(BigValue::Parse(text)->ToDisplay(), shown);
}

TEST(BigValue, IsExactAndRefusesRubbish) {
    EXPECT_EQ((BigValue(9) / 3).ToInt(), 3);
    EXPECT_EQ((BigValue(1e30) * 0.01 + 0.25).ToString(), "10000000000000000000000000000.25");
    // Too large for an int, so it stops at the largest one.
    EXPECT_EQ(BigValue(1e30).ToInt(), INT_MAX);
    EXPECT_EQ(BigValue(1.5).Pow(2), 2.25);
    for (const char* text : {"", "-", "1.2.3", "nan", "1e999999999", "12a"})
        EXPECT_FALSE(BigValue::Parse(text)) << text;
}

TEST(Dates, KeepTheirSavedTexts) {
    EXPECT_EQ(TimeSpan::FromHours(25).ToString(), "1.01:00:00");
    EXPECT_EQ(TimeSpan::Parse("1.01:00:00"), TimeSpan::FromHours(25));
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::Parse("02/29/2024 23:59:59")->AddSeconds(1).ToString(), "03/01/2024 00:00:00");
    for (const char* text : {"none", "02/30/2024 00:00:00", "01/01/2024 24:00:00"}) EXPECT_FALSE(DateTime::Parse(text));
}

TEST(Archive, ABadValueKeepsItsDefaultAndTheRestLoads) {
    Sample sample;
    const std::string defaults = sample.Text();
    EXPECT_EQ(defaults, R"({"Cash":"1.5","Level":1,"Side":"Left","When":"03/05/2024 09:07:03","Slots":[0,0],)"
                        R"("Names":[],"Open":{"Left":false,"Right":false}})");
    EXPECT_FALSE(sample.Read("{\"Cash\":"));
    EXPECT_TRUE(sample.Read(R"({"Cash":"x","Level":10,"Side":"Max","When":7,"Slots":[-1,1e99],"Names":3,"Open":[]})"));
    // Compared after both reads: the broken JSON and the misfits, such as Level 10 outside 1 to 9,
    // left the fields as they were. The second read still returns true, because its text is valid
    // JSON.
    EXPECT_EQ(sample.Text(), defaults);

    // As a hosted database might hand it back.
    EXPECT_TRUE(sample.Read(R"({"Extra":1,"Names":{"0":"\"가"},"Open":{"Right":true,"Up":1},"Slots":{"1":4,"2":5}})"));
    // Object keys serve as indexes: "1" fills the second slot, "2" lies past the end and is
    // dropped, and the first slot keeps its 0.
    EXPECT_EQ(sample.Slots, (std::array<unsigned, 2>{0, 4}));
    EXPECT_TRUE(sample.Open[1]);
    Sample copy;
    copy.Read(sample.Text());
    EXPECT_EQ(copy.Names, std::vector<std::string>{"\"가"});
}

TEST(Archive, ADateNeverWrittenReadsAsTheTrustedClock) {
    // Must exist before the samples are read, as it sets up the clock they are compared with.
    RulesRun run;
    const DateTime now = TimeMgr::Now();
    for (const char* text : {R"({"When":null})", R"({"When":""})", "{}", R"({"Slots":[0,0]})"}) {
        Sample sample;
        EXPECT_TRUE(sample.Read(text));
        EXPECT_EQ(sample.When, now) << text;
    }
    Sample sample;
    sample.Read(R"({"When":"12/31/2025 23:00:00"})");
    EXPECT_EQ(sample.When, DateTime(2025, 12, 31, 23));
    sample.Read(R"({"When":"soon"})");
    // An unreadable date keeps the value already held, unlike a null, empty or absent one, which
    // becomes the present time.
    EXPECT_EQ(sample.When, DateTime(2025, 12, 31, 23));
}
