// A horse as its track sees it: legs that run or stand.
#pragma once

#include "Engine/Animation/Animator.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Skate {

class HR_Player : public Component {
 public:
  Ref<Animator> m_animator;  // plays at the horse's speed

  void Run() { m_animator->SetBool("isRunning", true); }
  void Idle() { m_animator->SetBool("isRunning", false); }

  // Animation events.
  void PlayFootstep() { PlayClip(Manager().gallopingAudio); }
  void EndJump() {}
};

}  // namespace Skate
