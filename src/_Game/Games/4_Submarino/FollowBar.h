// A marker that rides on the end of a bar's fill.
#pragma once

#include "Engine/Graphics/Image.h"

namespace Submarino {

class FollowBar : public Component {
 public:
  Ref<Image> barImage;
  float leftLimit = 0, rightLimit = 0;  // its local x when the bar is empty, and when it is full

 private:
  void OnFirstFrame() override {
    rightLimit = barImage->Object().Size().x / 2;
    leftLimit = -rightLimit;
  }

  void OnFrame() override {
    const float x = glm::mix(leftLimit, rightLimit, Clamp01(barImage->fillAmount));
    Object().SetLocalPosition({x, Object().LocalPosition().y});
  }
};

}  // namespace Submarino
