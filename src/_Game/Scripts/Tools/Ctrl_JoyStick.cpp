/*
 * Turns a finger's position into a knob offset and two axis values. Each frame the held finger is
 * followed first, and a new one is sought only while none holds the stick; pulsando and touchAct
 * carry that state between frames.
 */
#include "_Game/Scripts/Tools/Ctrl_JoyStick.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Canvas.h"

namespace {

constexpr int kPrimaryPointer = 0;  // the mouse, or the first finger down

}

void Ctrl_JoyStick::OnFrame() {
  if (pulsando) FollowFinger();
  // Tested again, not with else, so a stick released in this frame can be taken by another finger
  // at once.
  if (!pulsando) LookForFinger();
}

void Ctrl_JoyStick::FollowFinger() {
  const auto touch = Input::FindTouch(touchAct.fingerId);
  if (touch) touchAct = *touch;
  // A touch that is no longer listed counts as lifted, and the knob then returns to the centre
  // with both axes at 0.
  pulsando = touch && !touch->Over();
  PutKnob(pulsando ? Object().ToWorld().Inverse().Point(InWorld(touchAct.position)) : Vec2{});
}

void Ctrl_JoyStick::LookForFinger() {
  for (const Touch& touch : Input::Touches()) {
    // A lifted finger's number goes to the next one that lands, which may be the other player's.
    if (touch.Over()) continue;
    const Collider* hit = Physics::OverlapPoint(InWorld(touch.position), MaskOf(Object().layer));
    if (touch.fingerId == kPrimaryPointer && touch.phase == TouchPhase::Began) {
      Log::Info(">>Click! {}", hit ? hit->Object().name : "<<null");
    }
    // The phase is not asked for here, so a finger that slides onto the collider takes the stick
    // as well.
    if (!hit || &hit->Object() != &Object()) continue;
    touchAct = touch;
    pulsando = true;
  }
}

void Ctrl_JoyStick::PutKnob(Vec2 offset) {
  // Shortens the offset but keeps its direction. With movMax at 35, {70, 0} becomes {35, 0} and
  // movX is 1. movMax must be above zero, as it divides below.
  if (glm::length(offset) > movMax) offset = Normalized(offset) * movMax;
  imgPalo->Object().SetLocalPosition(offset);
  movX = offset.x / movMax;
  movY = offset.y / movMax;
}

Vec2 Ctrl_JoyStick::InWorld(Vec2 screenPoint) const {
  return Object().GetInParents<Canvas>()->WorldCamera()->ScreenToWorld(screenPoint);
}
