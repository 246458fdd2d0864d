// A striped rope that swings between two hands. It draws only on one side of its hero, so a hero has two.
#pragma once

#include "Engine/Graphics/Visual.h"

namespace Comba {

class SkippingRope : public Visual {
 public:
  Ref<GameObject> leftEnd, rightEnd;
  bool inFront = false;

  // In degrees: from under the feet at 0, up behind the back, over the head at 180 and down in front.
  float turn = 0;

  void Draw(Painter& painter) const override;
  void ListArt(const ArtRequest& request) const override;

 private:
  Vec2 PointAt(float share, Vec2 left, Vec2 right) const;
};

}  // namespace Comba
