// Makes its object swell and shrink once a second.
#pragma once

#include "Engine/Core/GameObject.h"

namespace Orvane::CrossPromo {

class LocalZoomEffectUI : public Component {
 public:
  float m_maxScaleVariation = 0.5f;  // it grows by this much at the most

  // Never ends.
  static Routine Zoom(Ref<GameObject> object, float maxScaleVariation);

 private:
  void OnEnable() override { Start(Zoom(Object(), m_maxScaleVariation)); }
};

}  // namespace Orvane::CrossPromo
