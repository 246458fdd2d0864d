// One stretch of a track: its distance sign, and an obstacle and a finish line that show when it carries them.
#pragma once

#include "Engine/Graphics/Label.h"
#include "_Game/Games/3_Skate/HR_Obstacle.h"

namespace Skate {

class HR_TrackPart : public Component {
 public:
  Ref<GameObject> m_finishLineGO;
  Ref<Label> m_distanceLabelTxt;
  Ref<HR_Obstacle> m_obstacle;
  bool m_isFinish = false, m_isObstacle = false;

  void SetObstacle(bool obstacle) {
    m_obstacle->Object().SetActive(obstacle);
    if (obstacle) m_obstacle->ResetObstacle();
    m_isObstacle = obstacle;
  }

  void SetFinish() {
    m_finishLineGO->SetActive(true);
    m_isFinish = true;
  }
};

}  // namespace Skate
