// The ball ("bola"): it falls away from the centre line, may go ever faster, and reports the goal that it enters.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/ContactListener.h"

namespace Pinball {

class Ctrl_GamePinball;

class Ctrl_PinballBola : public Component, public ContactListener {
 public:
  static constexpr const char* kTag = "Player";
  // A goal ("porteria") is tagged for the player who shoots at it.
  static constexpr const char* kGoalTag1 = "pinball_porteria_1";
  static constexpr const char* kGoalTag2 = "pinball_porteria_2";

  Ref<GameObject> goCentro;  // on the centre line
  Ref<Ctrl_GamePinball> ctlGame;
  Ref<Body> body;
  Vec2 velocity{};           // put by while it is frozen
  float velMax = 10;         // the speed limit
  float velMaxIni = 10;      // at each serve
  float velMaxDelta = 0.1f;  // its growth in a second of play
  Template pfPartGol;        // the goal's effect

  Event<> onBounce;

  // Shows it there, at rest and with its first speed limit.
  void ServeFrom(Vec2 position);

 private:
  // Not on the first frame: the controller may have hidden the ball by then.
  void OnCreate() override { body = Object().Get<Body>(); }
  void OnFrame() override;
  void OnTriggerEnter(GameObject& other) override;
  void OnCollision(GameObject&) override { onBounce.Raise(); }
};

}  // namespace Pinball
