/*
 * Keeps a list of the fingers it has accepted and derives its events and its sunken look from it.
 * A press sinks the face at once, and OnAnimate raises it once the list is empty.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"

namespace {
constexpr float kRiseSeconds = 0.1f;
}

bool Button::Answers() const {
  for (const GameObject* object = &Object(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable;
}

void Button::OnPointerDown(const Touch& touch) {
  if (!Answers()) return;
  fingers_.push_back(touch.fingerId);
  ShowDepth(1);
  onTouch.Raise(touch);
  onPress.Raise();
}

void Button::OnPointerUp(const Touch& touch, bool click) {
  // A finger that was refused on landing is not in the list, so its lift raises nothing.
  if (std::erase(fingers_, touch.fingerId) == 0) return;
  if (!Held()) onRelease.Raise();
  // Asked again, so a button switched off while held gives a release but no click.
  if (click && Answers()) onClick.Raise();
}

// In real time, since some buttons work while the game's clock stands still.
void Button::OnAnimate() {
  // A frame of 0.02 s takes the depth from 1 to 0.8.
  if (depth_ > 0 && !Held()) ShowDepth(std::max(depth_ - Time::RealDelta() / kRiseSeconds, 0.f));
}

void Button::ShowDepth(float depth) {
  depth_ = depth;
  if (!face) return;
  face->SetPose({pressedPose.offset * depth, pressedPose.turn * depth, glm::mix(Vec2(1), pressedPose.scale, depth),
                 glm::mix(1.f, pressedPose.opacity, depth)});
}
