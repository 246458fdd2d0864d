// Scrolls a ring of three parts under a horse that stays where it is. It is the computer rider too.
#pragma once

#include <deque>

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Sprite.h"

namespace Skate {

class HR_JumpButton;
class HR_Player;
class HR_RunButton;

// Lengths are in the units of the track's own rectangle.
class HR_TrackManager : public Component {
 public:
  static constexpr int kParts = 3;

  float m_speed = 0, m_targetSpeed = 0;
  bool m_isIA = false;  // the computer rides here
  Ref<HR_RunButton> m_RunButton;
  Ref<HR_JumpButton> m_JumpButton;
  std::array<Ref<GameObject>, kParts> m_trackParts;
  Ref<HR_Player> m_player;
  Ref<GameObject> m_playerRT;  // its anchor says where the horse stands
  Ref<GameObject> m_RT;        // when not set, this object
  Sprite m_trackSp;            // when not set, the first part's picture
  bool m_isMoving = false;
  bool m_isJumping = false;  // the speed stays as it is
  double m_lastSpeedSet = 0;
  float speedMult = 2;
  Ref<Animator> animator;  // takes the trigger "stop"

  void SetMoving(bool move);
  void StartIA();

  // Units a second.
  float ScrollRate() const;
  // From 0 at the start to 1 at the finish.
  float Progress() const;

 private:
  void OnFirstFrame() override;
  void OnStep() override;

  void SetSizes();
  void SetSpeed();
  void SetAnimationSpeed();
  void MoveTrack();
  void CheckLeftPartOutOfScreen();
  void MoveLeftPartToEnd();
  void LabelPart(GameObject& part);
  void PlaceObstacleIfDue(GameObject& part);
  void TapForComputer();
  void JumpForComputer();
  float HorseX() const;

  bool m_IAplaying = false;
  float m_nextIAClick = 0;  // seconds after the last change of speed
  float m_spriteWidth = 0, m_trackWidth = 0;
  int m_mostLeftTrackPartIndex = 0;
  int m_partsToFinish = 0, m_partsToObstacle = 0;
  int m_nextDistance = 0;
  Ref<GameObject> m_finishTrackPart;
  std::deque<Ref<GameObject>> m_obstacles;  // the parts that the computer has yet to jump
  int perc = 0;                             // its last draw, of which half put its next jump off
  float extra = 0;                          // by this much
  float travelled_ = 0;
};

}  // namespace Skate
