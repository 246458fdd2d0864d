// A ball ("pelota"). It passes through everything until it has left its chute, and then bounces about the pond.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"
#include "_Game/Scripts/GameManager/MatchTypes.h"

namespace Bichos {

class Ctrl_GameHipos;

class Ctrl_PelotaHipo : public Component, public ContactListener {
 public:
  static constexpr const char* kTag = "pelota_hipo";
  static constexpr const char* kChuteTag = "hockey_campo";

  int iValor = 1;  // its points
  Ref<CircleCollider> collider;
  Ref<Body> body;
  Ref<Ctrl_GameHipos> game;
  bool iniciado = false;                        // it has left the chute
  Character characterTarget = Character::None;  // whose face it shows
  Vec2 previousVelocity{}, previousPosition{};  // kept during a pause

  // A push in any direction, once it is in play.
  void AddImpulsoRandom();

 private:
  void OnFrame() override;
  void OnTriggerExit(GameObject& other) override;

  Routine EnterPlay();
  void Push(float force);
  void HoldStill();
  void Roll();
};

}  // namespace Bichos
