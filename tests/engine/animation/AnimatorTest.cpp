/*
 * Advances animators by hand over a shipped figure, Rabbit, and checks the computed bone places
 * and the event names that Advance returns. gtest builds a new fixture for each test, so no state,
 * trigger or speed carries over. The first test leaves the animator alone and looks up the
 * pictures of the loaded figures in the baked index.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/animation/FigureLibrary.h"
#include "engine/core/Files.h"

namespace {

class AnimatorTest : public testing::Test {
protected:
    Affine PoseOf(const Animator& posed, std::string_view bone) const {
        Pose pose;
        posed.ComputePose(pose);
        return pose[model.FindBone(bone).value()];
    }

    FigureLibrary library{AssetPath("scenes/figures")};
    // Members are set up in the order declared: this refers into the library, and the animator is
    // built from it.
    const FigureModel& model = library.Models().at("Rabbit");
    Animator animator{model};
};

TEST_F(AnimatorTest, EveryFigureLoadsAndItsPicturesAreBaked) {
    const std::string index = ReadFile(BakedPath("art/cast.atlas"));
    const auto isBaked = [&](const std::string& sprite) {
        // The space after the name keeps a sprite from matching a longer name that begins with it.
        return sprite.empty() || index.find("sprite " + sprite + " ") != std::string::npos;
    };
    for (const auto& [name, figure] : library.Models()) {
        for (const Bone& bone : figure.Bones) EXPECT_TRUE(isBaked(bone.Sprite)) << name << ": " << bone.Sprite;
        for (const auto& [clipName, clip] : figure.Clips) {
            for (const auto& swap : clip->Swaps) EXPECT_TRUE(isBaked(swap.Sprite)) << clipName << ": " << swap.Sprite;
        }
    }
}

TEST_F(AnimatorTest, AHitRestartsOutlastsAChangeOfStateAndReportsItsEndOnce) {
    // Two such steps make 1.5 lengths: without the restart the second would already report the
    // end, and with it only the third does.
    const float most = model.Triggers.at("Hit")->Seconds * 0.75f;
    animator.SetTrigger("Hit");
    EXPECT_EQ(animator.Advance(most), "");
    animator.SetTrigger("Hit");
    animator.SetState(1);
    EXPECT_EQ(animator.Advance(most), "");
    EXPECT_EQ(animator.Advance(most), "OffHit");
    EXPECT_EQ(&animator.CurrentClip(), model.States.at(1));
    EXPECT_EQ(animator.Advance(10), "");
}

TEST_F(AnimatorTest, NeitherAChangeOfStateNorTheEndOfALoopJolts) {
    for (const auto& [state, clip] : model.States) {
        // Taken before the change of state, so the first step also measures the jump out of the
        // previous state's pose.
        Vec2 last = PoseOf(animator, "hand").Origin;
        animator.SetState(state);
        for (int step = 0; step < 4000; ++step) {
            animator.Advance(0.001f);
            const Vec2 now = PoseOf(animator, "hand").Origin;
            ASSERT_LT(glm::distance(now, last), 1.5f) << "state " << state << ", step " << step;
            last = now;
        }
    }
}

TEST_F(AnimatorTest, SpeedPacesTheWalkAndWhatIsCarriedStaysUpright) {
    Animator fast(model);
    fast.SetSpeed(2);
    fast.SetState(1);
    fast.Advance(0.15f);
    animator.SetState(1);
    animator.Advance(0.3f);
    EXPECT_NEAR(PoseOf(fast, "frontLeg").X.y, PoseOf(animator, "frontLeg").X.y, 1e-4);
    // Shows that the arm really is turned, so the level hand below is not just a rest pose.
    EXPECT_GT(std::abs(PoseOf(fast, "frontArm").X.y), 0.1f);
    EXPECT_EQ(PoseOf(fast, "hand").X.y, 0);
}

}  // namespace
