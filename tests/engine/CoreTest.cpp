/*
 * Checks events, coroutine routines, delayed calls, random numbers and named enums. Worker is the
 * shared subject: handlers, routines and delayed calls count in its Steps, which the tests then
 * read. Scheduler tests set up a Services first and move time on with RunFrames.
 */
#include <gtest/gtest.h>

#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

namespace {

NAMED_ENUM(eFruit, None = -1, Apple, Pear, Plum = 7, Max);

struct Worker : Behaviour {
    void Count() { ++Steps; }
    Routine Pause(double seconds) { co_await Seconds(seconds); }
    Routine Tick(double seconds) {
        for (;;) {
            co_await Pause(seconds);
            ++Steps;
        }
    }
    // Stopping its own routine does not end it on the spot: the first count still happens, but the
    // one after co_await never does, so Steps ends at 1.
    Routine StopItself() {
        Slot.Stop();
        ++Steps;
        co_await NextFrame();
        ++Steps;
    }

    int Steps = 0;
    TaskHandle Slot;
};

}  // namespace

TEST(Event, CallsTheHandlersItHadWhenRaisedButNotTheDead) {
    Event<int> event;
    Worker first, late;
    auto doomed = std::make_unique<Worker>();
    event.Add(&first, [&] {
        // Takes out one of the two registrations of Count, yet the raise under way still calls
        // both. The second raise begins with one left, so Steps goes to 2 and then 3.
        event.Remove(&first, &Worker::Count);
        event.Add(&late, &Worker::Count);
        doomed.reset();
    });
    event.Add(&first, &Worker::Count);
    event.Add(&first, &Worker::Count);
    event.Add(doomed.get(), [] { FAIL(); });

    event.Raise(1);
    EXPECT_EQ(first.Steps, 2);
    EXPECT_EQ(late.Steps, 0);
    event.Raise(1);
    EXPECT_EQ(first.Steps, 3);
    EXPECT_EQ(late.Steps, 1);
}

// Waits of 0.13 s fit 1000 times into 130 s. Were each rounded up to whole frames, 15 a second
// would stretch it to 0.133 s and give only 975.
TEST(Routine, RepeatedWaitsDoNotDriftAtAnyFrameRate) {
    for (const int rate : {15, 24, 30, 60}) {
        Services services;
        Worker worker;
        worker.Run(worker.Tick(0.13));
        Scheduler::Instance().RunFrames(130, rate);
        EXPECT_EQ(worker.Steps, 1000) << rate;
    }
}

TEST(Routine, StoppedFromInsideFinishesItsStep) {
    Services services;
    Worker worker;
    worker.Restart(worker.Slot, worker.StopItself());
    Scheduler::Instance().RunFrames(1);
    EXPECT_EQ(worker.Steps, 1);
    EXPECT_FALSE(worker.Slot);
}

TEST(DelayedCall, RunsOnALaterFrameUnlessCancelledOrOrphaned) {
    Services services;
    Worker worker;
    worker.After(0, [&] { worker.Count(); });
    worker.After(0, [] { FAIL(); }).Stop();
    // The temporary Worker dies at the end of this statement, and its call must die with it.
    Worker().After(0, [] { FAIL(); });
    EXPECT_EQ(worker.Steps, 0);
    Scheduler::Instance().RunFrames(0.01);
    EXPECT_EQ(worker.Steps, 1);
}

TEST(Generator, WholeNumbersLeaveOutTheTopAndFractionsStayInside) {
    Generator generator(7);
    std::array<int, 4> seen{};
    for (int i = 0; i < 4000; ++i) {
        ++seen.at(generator.Range(0, 3));
        const float fraction = generator.Range(2.f, 2.5f);
        ASSERT_TRUE(fraction >= 2 && fraction <= 2.5f) << fraction;
    }
    EXPECT_EQ(seen[3], 0);
    EXPECT_GT(std::ranges::min(std::span(seen).first(3)), 1200);
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(3.f, 3.f), 3.f);
}

TEST(Enum, KnowsItsNames) {
    EXPECT_EQ(EnumName(eFruit::Max), "Max");
    EXPECT_EQ(ParseEnum<eFruit>("Plum"), eFruit::Plum);
    EXPECT_EQ(ParseEnum<eFruit>("plum"), std::nullopt);
    // None and Max are left out, and the gap between Pear = 1 and Plum = 7 adds nothing.
    EXPECT_EQ(EnumValues<eFruit>(), (std::vector{eFruit::Apple, eFruit::Pear, eFruit::Plum}));
}
