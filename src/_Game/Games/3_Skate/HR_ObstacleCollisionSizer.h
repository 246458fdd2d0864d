// An obstacle's trigger: it keeps in scale with the track, and reports the first thing that touches it.
#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"
#include "_Game/Games/3_Skate/HR_Obstacle.h"

namespace Skate {

class HR_ObstacleCollisionSizer : public Component, public ContactListener {
 public:
  Ref<HR_Obstacle> m_obstacle;
  Ref<GameObject> m_trackRT;
  Ref<CircleCollider> m_circleCollision2D;
  float m_baseTrackHeight = 864.0001f;
  float m_baseRadius = 50;
  bool hitDone = false;

 private:
  void OnFirstFrame() override { OnFrame(); }
  void OnFrame() override { m_circleCollision2D->SetRadius(m_trackRT->Size().y / m_baseTrackHeight * m_baseRadius); }
  void OnTriggerEnter(GameObject&) override {
    if (!std::exchange(hitDone, true)) m_obstacle->Hit();
  }
};

}  // namespace Skate
