// Scales a horse to its track.
#pragma once

#include "Engine/Core/GameObject.h"

namespace Skate {

class HR_PlayerSizer : public Component {
 public:
  float m_baseScale = 0.75f;
  float m_baseTrackHeight = 864.0001f;
  Ref<GameObject> m_trackRT, m_RT;

 private:
  void OnFirstFrame() override { m_RT->SetLocalScale(m_trackRT->Size().y / m_baseTrackHeight * m_baseScale); }
};

}  // namespace Skate
