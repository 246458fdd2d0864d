/*
 * Runs agents over a 60 by 60 mesh in simulated time and checks where they end up, how fast they
 * go and what they hit. The fixture puts the mesh on the scene's root before a test adds its
 * obstacles, so the mesh has to take in colliders that come later. Waits and expected places
 * follow from speed and distance, so changing the fixture's speed of 8 upsets them.
 */
#include "Engine/Navigation/NavAgent.h"

#include "Engine/Core/Random.h"
#include "Support/PhysicsFixture.h"

class NavAgentTest : public PhysicsFixture {
 protected:
  NavAgent& AddAgent(Vec2 at) {
    auto& agent = Scenes::Root().AddChild("runner", {.at = at}).Add<NavAgent>(mesh);
    agent.speed = 8;
    return agent;
  }

  NavAgent& AddSolidAgent(Vec2 at) {
    auto& agent = AddAgent(at);
    agent.Object().Add<Body>(BodyDef{.fixedRotation = true});
    agent.Object().Add<CircleCollider>(0.5f);
    return agent;
  }

  NavMesh& mesh = Scenes::Root().Add<NavMesh>(NavMeshDef{.bounds = Rect::Around({}, {60, 60}), .agentRadius = 0.5f});
};

TEST_F(NavAgentTest, WalksRoundAThinWallButThroughTriggers) {
  Scenes::Root().AddChild("fence").Add<ChainCollider>(std::vector<Vec2>{{0, -30}, {0, 4}}, ChainEnds::Open);
  AddArea("mud", {0, 6}, {4, 8});
  auto& agent = AddAgent({-3, 0});
  agent.SetDestination({3, 0});
  // With 0.5 of clearance, the way over the fence's top at 4 is about 2 × 5.4 = 10.8. Straight
  // through would be 6, and a detour round the mud far longer.
  EXPECT_NEAR(agent.RemainingDistance(), 11.5f, 0.8f);

  RunSeconds(0.5);
  EXPECT_NEAR(glm::length(agent.Velocity()), 8, 0.1f);
  RunSeconds(1.2);
  EXPECT_THAT(agent.Object().Position(), IsAt(3, 0));
  EXPECT_EQ(agent.Velocity(), Vec2());
  EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavAgentTest, GoesAsNearAsItCanToAPlaceOffTheMesh) {
  AddBox("hedge", {10, 0}, {6, 6});
  auto& agent = AddSolidAgent({});
  // The hedge ends at x = 13 and the mesh at x = -30, and the agent's centre keeps about 0.5 from
  // either.
  for (const auto& [wanted, nearest] : {std::pair<Vec2, Vec2>{{12, 0}, {13.6f, 0}}, {{-500, 3}, {-29.5f, 3}}}) {
    agent.SetDestination(wanted);
    RunSeconds(7);
    EXPECT_LT(glm::distance(agent.Object().Position(), nearest), 0.3f);
    EXPECT_EQ(agent.RemainingDistance(), 0);
  }
}

TEST_F(NavAgentTest, StopsWhileDisabledAndBumpsIntoWhatItChases) {
  auto& quarry = AddBall({10, 0}, {}).Object().Add<ContactRecorder>();
  auto& agent = AddSolidAgent({});
  agent.SetDestination({10, 0});
  RunSeconds(0.5);
  agent.SetEnabled(false);
  RunSeconds(2);
  // Half a second at 8 is 4 units. The destination is not set again below, so it must outlast
  // being disabled.
  EXPECT_THAT(agent.Object().Position(), IsAt(4, 0));
  agent.SetEnabled(true);
  RunSeconds(1);
  EXPECT_THAT(quarry.heard, testing::Contains("hit runner"));
}

TEST_F(NavAgentTest, CrossesAClutteredParkWithoutStickingThoughItIsShoved) {
  for (int i = 0; i < 36; ++i) {
    const Vec2 at = Vec2(i % 6, i / 6) * 9.f - 22.5f;
    AddBox("hedge", at, {6.5f, 1.2f}).SetRotation(i * 37);
    if (i % 2) Scenes::Root().AddChild("tree", {.at = at + 4.5f}).Add<CircleCollider>(1);
  }
  auto& agent = AddSolidAgent({});
  GameObject& runner = agent.Object();
  for (int trip = 0; trip < 60; ++trip) {
    const Vec2 wanted{Random::Float(-29.f, 29.f), Random::Float(-29.f, 29.f)};
    // The wanted place may lie inside a hedge; a path from it to itself starts at the nearest
    // place on the mesh.
    const Vec2 goal = mesh.FindPath(wanted, wanted).front();
    agent.speed = trip % 2 ? 16 : 4;
    agent.SetDestination(wanted);
    RunSeconds(0.5);
    runner.MoveBy(Direction(trip * 50) * 0.4f);
    // Allows a detour of 40% and 6 units more: 20 units at speed 4 get 0.5 + 7 + 1.5 = 9 s.
    RunSeconds(0.5 + 1.4 * glm::distance(runner.Position(), goal) / agent.speed + 6 / agent.speed);
    ASSERT_THAT(runner.Position(), IsAt(goal.x, goal.y)) << "trip " << trip;
  }
}

TEST_F(NavAgentTest, StandsStillWhereThereIsNoGround) {
  AddBox("lake", {}, {70, 70});
  auto& agent = AddAgent({1, 1});
  agent.SetDestination({5, 5});
  RunSeconds(0.2);
  EXPECT_TRUE(Logged("no ground"));
  EXPECT_THAT(agent.Object().Position(), IsAt(1, 1));
}
