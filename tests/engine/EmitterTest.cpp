/*
 * Checks how many particles an emitter holds at given times, and that their places do not depend
 * on the frame rate. Playing keeps an Emitter together with the random source it draws from, and
 * Run splits a span of time into equal steps.
 */
#include "engine/particles/Emitter.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

struct Playing {
    explicit Playing(const EmitterStyle& style) : Source(style) { Source.Start(Chance); }

    void Run(float seconds, int steps) {
        for (int i = 0; i < steps; ++i) Source.Advance(seconds / static_cast<float>(steps), Chance);
    }
    std::size_t Count() const { return Source.Particles().size(); }

    Generator Chance;
    Emitter Source;
};

// At 2.5 s the burst of 5 from 1 s and the 4 streamed until 2 s are all alive, which makes 9. By 4
// s the last has outlived its 2 s.
TEST(Emitter, BurstsAfterItsDelayStreamsForItsDurationAndDiesOut) {
    Playing playing({.Delay = 1, .Burst = 5, .Rate = 4, .Duration = 1, .Life = {2, 2}});
    playing.Run(0.9f, 9);
    EXPECT_EQ(playing.Count(), 0u);
    EXPECT_TRUE(playing.Source.IsAlive());
    playing.Run(1.6f, 16);
    EXPECT_EQ(playing.Count(), 9u);
    playing.Run(1.5f, 15);
    EXPECT_FALSE(playing.Source.IsAlive());
}

TEST(Emitter, ALoopStartsFullAndDrainsOnlyWhenStopped) {
    Playing playing({.Rate = 10, .Loop = true, .Life = {2, 2}});
    // Ten a second, living 2 s each, make 20, and they are there before any time has passed.
    EXPECT_NEAR(playing.Count(), 20, 1);
    playing.Run(30, 300);
    EXPECT_NEAR(playing.Count(), 20, 1);
    playing.Source.StopEmitting();
    playing.Run(1, 10);
    EXPECT_NEAR(playing.Count(), 10, 1);
    playing.Run(1.1f, 11);
    EXPECT_FALSE(playing.Source.IsAlive());
}

TEST(Emitter, LooksTheSameAtAnyFrameRate) {
    const EmitterStyle style{.Burst = 3, .Rate = 7, .Duration = 0.5f, .Speed = {1, 5}, .Gravity = 9, .Drag = 2};
    Playing smooth(style);
    Playing choppy(style);
    smooth.Run(0.8f, 48);
    // Steps of 0.4 s against 1/60 s: the stream ends inside the second step, so each particle must
    // go by its own birth time. Both sides also need the same random draws.
    choppy.Run(0.8f, 2);
    ASSERT_EQ(smooth.Count(), 7u);
    ASSERT_EQ(choppy.Count(), 7u);
    for (std::size_t i = 0; i < smooth.Count(); ++i) {
        EXPECT_LT(glm::distance(smooth.Source.PoseOf(smooth.Source.Particles()[i]).Origin,
                                choppy.Source.PoseOf(choppy.Source.Particles()[i]).Origin),
                  1e-3f);
    }
}

}  // namespace
