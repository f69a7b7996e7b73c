/*
 * Checks collider queries, triggers and an agent's walk in a small town built from a layout. SetUp
 * builds the same town for each test: a house, a walker in front of it, a wall that blocks walking
 * and a gate that senses the walker. The first test queries the standing scene, and the second
 * runs it frame by frame.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/core/FrameClock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeBuilder.h"

namespace {

class PhysicsTest : public testing::Test {
protected:
    void SetUp() override {
        services.Add<Physics>();
        services.Add<Navigation>();
        const Element& layout = services.Add<Layouts>().Parse(R"(
            <node>
              <NavArea points="-10 -10, 10 10"/>
              <NavArea points="2 -1, 3 8" obstacle="true"/>
              <node name="house" at="0 1" scale="2"><Collider layer="Site" box="2 2"/></node>
              <node name="walker" is="NavAgent" speed="4"><Collider layer="Customer" radius="0.5"/></node>
              <node name="gate" at="2.5 -1.5"><Collider box="1 1" senses="Customer"/></node>
            </node>)",
                                                              "town.xml");
        town = &TreeBuilder::Build(layout, services.Add<Scene>().Root());
        // Switched on only once the whole tree has been built.
        town->SetActive(true);
    }

    // The result of Find is used unchecked, so the name must be a node of the layout.
    Collider* Named(std::string_view name) const { return town->Find(name)->Get<Collider>(); }

    Services services;
    Node* town{};
};

TEST_F(PhysicsTest, FindsWhatIsInFrontByLayerAndShape) {
    EXPECT_EQ(Physics::AtPoint({0, 0}), Named("walker"));
    EXPECT_EQ(Physics::AtPoint({0, 0}, {"Site"}), Named("house"));
    // About 0.57 from the walker's centre, so outside its radius of 0.5 though inside the square
    // around it.
    EXPECT_EQ(Physics::AtPoint({0.4f, 0.4f}), Named("house"));
    // Scale 2 makes the box 4 by 4 around (0, 1), so it reaches to (2, 3).
    EXPECT_EQ(Physics::AtPoint({1.9f, 2.9f}), Named("house"));
    // The gate covers this point, but a collider that senses others is not found by queries.
    EXPECT_EQ(Physics::AtPoint({2.5f, -1.5f}), nullptr);
    EXPECT_EQ(Physics::InCircle({0, -1.4f}, 1).size(), 2u);
    Named("walker")->IsEnabled = false;
    Named("house")->SetActive(false);
    EXPECT_EQ(Physics::AtPoint({0, 0}), nullptr);
}

TEST_F(PhysicsTest, AnAgentWalksRoundAWallAndThroughATrigger) {
    std::string log;
    Named("gate")->OnTriggerEnter.Add(town, [&] { log += "in "; });
    Named("gate")->OnTriggerExit.Add(town, [&] { log += "out"; });
    NavAgent& agent = *town->GetBelow<NavAgent>();
    agent.SetDestination({6, 0});
    // Three seconds at speed 4 allow 12 units. The way below the wall's lower end, through the
    // gate, is a little over 6.
    for (int frame = 0; frame < 180; ++frame) {
        // The clock goes first, so both updates see this frame's time.
        FrameClock::Instance().Advance(TICKS_PER_SECOND / 60);
        Scene::Instance().Update();
        Scene::Instance().LateUpdate();
    }
    EXPECT_EQ(log, "in out");
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(glm::distance(agent.GetNode().Position, {6, 0}), 0.01f);
}

}  // namespace
