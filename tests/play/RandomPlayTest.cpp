#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/render/Display.h"
#include "model/wealth/WealthData.h"
#include "platform/device/Device.h"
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
        if (roll < 90) *std::array{&working.Cloud, &working.Ads, &working.Time}[roll - 87] ^= true;
        Wait(_chance.Range(0.1f, 1.5f));
    }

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

    for (int steps = FromEnvironment("RANDOM_STEPS", 400); steps > 0; --steps) {
        Step();
        ASSERT_GE(Data().Wealth->Cash, 0);
        ASSERT_GE(Data().Wealth->Leaf, 0);
        if (HasQuit()) Relaunch();
        UntilPlayable();
    }
    Relaunch();
    UntilPlayable();
    EXPECT_EQ(Data().UnreadableRecords, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Towns, RandomPlay, testing::Values("new", "mid", "full"));
