/*
 * A hit sounds, topples the hurdle and multiplies its track's speed by the penalty for the
 * difficulty, so 5 becomes 1.6 at 0.32.
 */
#include "_Game/Games/3_Skate/HR_Obstacle.h"

#include "_Game/Games/3_Skate/HR_GameManager.h"
#include "_Game/Games/3_Skate/HR_ObstacleCollisionSizer.h"
#include "_Game/Games/3_Skate/HR_TrackManager.h"

namespace Skate {

void HR_Obstacle::Hit() {
  PlayClip(Manager().obstacleHitAudio);
  m_animator->SetTrigger("hit");
  m_trackManager->m_speed *= HR_GameManager::Instance()->m_obstacleHitPenalties[RidingDifficulty()];
}

void HR_Obstacle::ResetObstacle() {
  // SetObstacle can call this before OnFirstFrame has found the animator.
  if (!m_animator) m_animator = Object().Get<Animator>();
  m_animator->Rebind();
  m_collisionGO->SetActive(true);
  m_collisionGO->Get<HR_ObstacleCollisionSizer>()->hitDone = false;
}

void HR_Obstacle::PlayFallSound() { PlayClip(Manager().obstacleHitAudio); }

}  // namespace Skate
