// Places a finish line along its part, and gives it its picture's proportions.
#pragma once

#include "Engine/Graphics/Image.h"

namespace Skate {

class HR_FinishLineSizer : public Component {
 public:
  float m_xPos = 0.5f;  // a fraction of the part's width
  // These three are taken from the object when not set.
  Ref<GameObject> m_RT;
  Ref<Image> m_Image;
  Sprite m_sprite;

 private:
  void OnFirstFrame() override {
    if (!m_RT) m_RT = Object();
    if (!m_Image) m_Image = Object().Get<Image>();
    if (!m_sprite && m_Image) m_sprite = m_Image->sprite;
    if (!m_sprite) return;
    Place place = m_RT->GetPlace();
    place.anchor.min.x = place.anchor.max.x = m_xPos;
    place.size.x = m_sprite.Aspect() * m_RT->Size().y;
    m_RT->SetPlace(place);
  }
};

}  // namespace Skate
