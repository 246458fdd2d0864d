// A rectangle that raises events for the fingers on it, and sinks under them.
#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/UI/PointerTarget.h"

class Button : public PointerTarget {
 public:
  Event<const Touch&> onTouch;  // each finger that lands
  Event<> onPress;              // the same, for those who need not know where
  Event<> onRelease;            // the last finger has gone, however it went
  Event<> onClick;              // a finger was lifted on the button

  // The child that shows the press, by taking `pressedPose`. No animator may move it.
  Ref<GameObject> face;
  Pose pressedPose{.scale = {0.92f, 0.92f}};

  // A button that is not interactable, or is in a CanvasGroup that is not, takes fingers but does not answer.
  bool interactable = true;
  bool Answers() const;

  bool Held() const { return !fingers_.empty(); }

  void OnPointerDown(const Touch& touch) override;
  void OnPointerUp(const Touch& touch, bool click) override;

 private:
  void OnEnable() override { ShowDepth(0); }
  void OnAnimate() override;
  void ShowDepth(float depth);

  std::vector<int> fingers_;
  float depth_ = 0;
};
