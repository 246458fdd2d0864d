// A hurdle, which falls over and slows the horse that hits it.
#pragma once

#include "Engine/Animation/Animator.h"

namespace Skate {

class HR_TrackManager;

class HR_Obstacle : public Component {
 public:
  Ref<HR_TrackManager> m_trackManager;
  Ref<GameObject> m_collisionGO;  // holds the trigger

  void Hit();
  // Stands it up again, to be hit once more.
  void ResetObstacle();

  // Events of the "hit" animation.
  void DisableCollision() { m_collisionGO->SetActive(false); }
  void PlayFallSound();

 private:
  void OnFirstFrame() override { m_animator = Object().Get<Animator>(); }

  Ref<Animator> m_animator;
};

}  // namespace Skate
