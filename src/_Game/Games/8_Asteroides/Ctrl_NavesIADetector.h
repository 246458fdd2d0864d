// The computer's proximity sensor: it tells its ship when something is near, and after each rock that reaches the ship
// it sees less or further, from blind to far-sighted.
#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"

namespace Asteroides {

class Ctrl_Nave;

class Ctrl_NavesIADetector : public Component, public ContactListener {
 public:
  Ref<Ctrl_Nave> naveIA;               // the ship that it reports to
  Ref<CircleCollider> circleCollider;  // the area that it senses; unset, its own

  // Draws a new radius.
  void CambiarCollider();

 private:
  void OnCreate() override;
  void OnTriggerStay(GameObject& other) override;
};

}  // namespace Asteroides
