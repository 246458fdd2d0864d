// What the physics tests share: quick ways to put things in the world, and a script that records its contacts.
#pragma once

#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/Physics.h"
#include "Support/EngineTest.h"

struct ContactRecorder : Component, ContactListener {
  std::vector<std::string> heard;
  int stays = 0;
  std::function<void(GameObject&)> onEnter;

  void OnTriggerEnter(GameObject& other) override {
    heard.push_back("enter " + other.name);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(GameObject&) override { ++stays; }
  void OnTriggerExit(GameObject& other) override { heard.push_back("exit " + other.name); }
  void OnCollision(GameObject& other) override { heard.push_back("hit " + other.name); }
};

class PhysicsFixture : public EngineTest {
 protected:
  static GameObject& AddBox(std::string name, Vec2 at, Vec2 size, const ColliderDef& def = {}) {
    auto& box = Scenes::Root().AddChild(std::move(name), {.at = at, .size = size});
    box.Add<BoxCollider>(Vec2{}, def);
    return box;
  }

  static GameObject& AddArea(std::string name, Vec2 at, Vec2 size = {1, 1}) {
    return AddBox(std::move(name), at, size, {.trigger = true});
  }

  // Perfectly bouncy, with a radius of a quarter.
  static Body& AddBall(Vec2 at, Vec2 velocity, const BodyDef& def = {}) {
    auto& ball = Scenes::Root().AddChild("ball", {.at = at});
    ball.Add<CircleCollider>(0.25f, ColliderDef{.bounciness = 1});
    auto& body = ball.Add<Body>(def);
    body.SetVelocity(velocity);
    return body;
  }

  // Four walls, that far from the origin.
  static void AddPen(float reach) {
    const std::vector<Vec2> corners{{-reach, -reach}, {reach, -reach}, {reach, reach}, {-reach, reach}};
    Scenes::Root().AddChild("pen").Add<ChainCollider>(corners, ChainEnds::Closed);
  }
};

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.01f; }
