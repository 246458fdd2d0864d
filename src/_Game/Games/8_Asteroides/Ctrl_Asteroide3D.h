// A rock ("asteroide") in flight: it spins while play runs, and tells a ship that it has reached it.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/ContactListener.h"

namespace Asteroides {

class Ctrl_Asteroide3D : public Component, public ContactListener {
 public:
  float velRot = 180;  // spin, in degrees a second

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(GameObject& other) override { Strike(other); }
  // A rock that reached a ship while play stood still strikes it when play goes on.
  void OnTriggerStay(GameObject& other) override { Strike(other); }
  void Strike(GameObject& other);
};

}  // namespace Asteroides
