/*
 * Runs tweens on bare nodes, with no scene or frame loop, and compares the nodes and the callbacks
 * with values worked out beforehand. Each fixture test starts its tweens and then calls Wait,
 * which moves the clock on by hand.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "engine/core/FrameClock.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace {

class TweenTest : public testing::Test {
protected:
    void Wait(double seconds) {
        constexpr Ticks FRAME = TICKS_PER_SECOND / 60;
        // The clock moves before Update, so each update sees the new time. A remainder shorter
        // than a frame still takes a whole one.
        for (Ticks left = ToTicks(seconds); left > 0; left -= FRAME) {
            FrameClock::Instance().Advance(FRAME);
            tweens.Update();
        }
    }

    // Members are destroyed in reverse order, so the nodes die while the tweens still exist.
    Services services;
    Tweens& tweens = services.Add<Tweens>();
    Node parent;
    Node& node = parent.AddChild();
};

TEST(EaseTest, EveryEaseIsContinuousAndKnownValuesHold) {
    for (const eEase ease : EnumValues<eEase>()) {
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.05f) << EnumName(ease) << " at " << t;
        }
    }
    EXPECT_FLOAT_EQ(Eased(eEase::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(eEase::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Eased(eEase::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_NEAR(Eased(eEase::InOutBack, 0.25f), -0.0997f, 0.0001f);
    EXPECT_NEAR(Eased(eEase::InOutElastic, 0.3f), 0.0239f, 0.0001f);
    EXPECT_NEAR(Eased(eEase::OutElastic, 0.1f), 1.25f, 0.0001f);
}

TEST_F(TweenTest, StartsFromWhereTheDelayLeftItAndCompletesOnce) {
    int completed = 0;
    const Tween tween = Tween::MoveLocal(node, {10, 0}, 1).Delay(1).OnComplete([&] { ++completed; });
    Wait(0.5);
    // Moved during the delay, so the tween runs from 2 to 10. Halfway in time the default ease has
    // covered 0.75 of that: 2 + 8 * 0.75 = 8.
    node.Position = {2, 0};
    Wait(1);
    EXPECT_FLOAT_EQ(node.Position.x, 8);
    Wait(2);
    EXPECT_EQ(node.Position.x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsTargetDies) {
    const Action fail = [] { ADD_FAILURE(); };
    auto doomed = std::make_unique<Node>();
    Tween::Scale(*doomed, 2, 1).OnComplete(fail);
    Tween::Sequence(node).Append(Tween::Scale(*doomed, 2, 1).OnComplete(fail)).AppendCallback(fail);
    Tween::Rotate(node, 90, 1).Ease(eEase::Linear).OnComplete(fail);
    Wait(0.5);
    doomed.reset();
    // Stops the rotation halfway, at 45, and the sequence, which belongs to node though its inner
    // tween scales doomed.
    Tween::Kill(node);
    Wait(1);
    EXPECT_FLOAT_EQ(node.Rotation, 45);
}

TEST_F(TweenTest, ASequenceRunsInOrderAndAgainInEachLoop) {
    std::string log;
    Tween::Sequence(node)
        .AppendCallback([&] { log += 'a'; })
        .Append(Tween::MoveLocalX(node, 4, 1).Ease(eEase::Linear))
        .Join(Tween::MoveLocalY(node, 2, 0.5f))
        .AppendInterval(1)
        .AppendCallback([&] { log += 'b'; })
        .Loops(2)
        .OnComplete([&] { log += '.'; });
    // A loop lasts 2 seconds, so this is 0.5 into the second, which began again from 0: x is
    // halfway to 4 and y has arrived.
    Wait(2.5);
    EXPECT_EQ(node.Position, Vec2(2, 2));
    Wait(2);
    EXPECT_EQ(log, "abab.");
}

TEST_F(TweenTest, YoyosPunchesAndShakesComeBackAndPathsArrive) {
    Tween::Sequence(node).Append(Tween::Scale(node, 3, 0.5f)).Append(Tween::Scale(node, 2, 0.5f)).Loops(2, eLoop::Yoyo);
    Tween::PunchRotation(node, 30, 2);
    Tween::ShakePosition(node, Vec2{1}, 2);
    // The second loop runs backwards, so the scale is at 3 halfway through it and back at 1 after
    // 2 seconds.
    Wait(1.5);
    EXPECT_EQ(node.Scale.x, 3);
    EXPECT_NE(node.Rotation, 0);
    Wait(0.5);
    EXPECT_EQ(node.Scale.x, 1);
    EXPECT_EQ(node.Rotation, 0);
    EXPECT_EQ(node.Position, Vec2(0));

    Tween::Jump(node, {4, 0}, 3, 1, 1);
    Wait(0.5);
    EXPECT_EQ(node.Position, Vec2(2, 3));
    Wait(0.5);
    // The path is 1 up and 3 across, 4 in all, so halfway is 2 along it: 1 up, then 1 across, at
    // (5, 1).
    Tween::Path(node, {{4, 1}, {7, 1}}, 1).Ease(eEase::Linear);
    Wait(0.5);
    EXPECT_EQ(node.Position, Vec2(5, 1));
}

}  // namespace
