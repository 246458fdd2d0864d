// Lets the repeating picture of its object's image drift sideways.
#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Image.h"

namespace Orvane::CrossPromo {

class ButtonCloudsEffect : public Component {
 public:
  float m_speed = 0.02f;  // widths of the picture a second
  float m_size = 2;       // how many times it repeats, each way

 private:
  // Whole widths are dropped: they show nothing, and would cost the precision that keeps it moving.
  void OnStep() override {
    m_UV = glm::fract(m_UV + m_speed * Time::Delta());
    Object().Get<Image>()->textureRect = {{m_UV, 0}, {m_UV + m_size, m_size}};
  }

  float m_UV = 0;
};

}  // namespace Orvane::CrossPromo
