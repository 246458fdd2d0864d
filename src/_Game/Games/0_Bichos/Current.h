// The pond's slow whirl, which carries the ball that it is on past both mouths and keeps it out of the coves.
#pragma once

#include "_Game/Games/0_Bichos/Ctrl_PelotaHipo.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Bichos {

class Current : public Component {
 public:
  explicit Current(Ctrl_PelotaHipo& ball) : ball_(ball) {}

 private:
  // Forces: clockwise, and towards the middle for each unit from it.
  static constexpr float kWhirl = 1.1f, kPull = 1.1f;

  void OnStep() override {
    if (!ball_->iniciado || Manager().pauseGame) return;
    const Vec2 at = Object().Position();
    ball_->body->AddForce(Normalized({at.y, -at.x}) * kWhirl - at * kPull);
  }

  Ref<Ctrl_PelotaHipo> ball_;
};

}  // namespace Bichos
