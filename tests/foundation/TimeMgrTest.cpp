/*
 * Counts daily resets while the device clock is moved under the game. Away pauses, skips the clock
 * and resumes, then waits two seconds for the answer to take effect. CountResets must come before
 * the moment under test, since earlier resets are not counted.
 */
#include "engine/core/Application.h"
#include "support/RulesFixture.h"

namespace {

class TimeMgrTest : public RulesFixture, public Tracked {
protected:
    void CountResets() {
        TimeMgr::Instance().OnDailyReset.Add(this, [this] { ++_resets; });
    }
    void Away(double seconds) {
        Application::Instance().OnPause.Raise(true);
        _device->Skip(seconds);
        Application::Instance().OnPause.Raise(false);
        Wait(2);
    }

    int _resets = 0;
};

}  // namespace

TEST_F(TimeMgrTest, ResetsOnceADayAlsoWhenStampedAtNineSharp) {
    Start(DateTime(2026, 6, 2, 8, 59, 59));
    CountResets();
    Wait(3);
    EXPECT_EQ(_resets, 1);
    Away(3600);
    EXPECT_EQ(_resets, 1);
    Away(86'400);
    EXPECT_EQ(_resets, 2);
}

TEST_F(TimeMgrTest, AClockThatWasPutBackStillResetsOnce) {
    Start(DateTime(2026, 6, 2, 8, 58));
    CountResets();
    _device->Skip(-5);
    // Even with five seconds lost, 130 seconds from 8:58 reach 9:00:05, just past the reset.
    Wait(130);
    EXPECT_EQ(_resets, 1);
    Away(3600);
    EXPECT_EQ(_resets, 1);
}

TEST_F(TimeMgrTest, AFailedRequestSkipsThatResumeAndIgnoresTheDeviceClock) {
    CountResets();
    _device->Working.Time = false;
    Away(86'400);
    EXPECT_EQ(_resets, 0);
    // The skipped day does not show in the game's time.
    EXPECT_EQ(TimeMgr::Now().ToString(), "06/01/2026 10:00:02");
}
