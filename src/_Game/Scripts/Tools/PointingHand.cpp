/*
 * Builds a tutorial hand from a ring with a glove over it, and turns a list of presses into keys
 * that move, scale and fade the two. The presses reach the pictures by child index, so they need a
 * hand that was built here, ring first.
 */
#include "_Game/Scripts/Tools/PointingHand.h"

#include "Engine/Graphics/Image.h"

namespace {

constexpr Vec2 kFingertip{0.345f, 0.93f};  // of ui/hand
constexpr float kReachSeconds = 0.1f;
constexpr Vec2 kHover{14, -26}, kFaceSink{0, -14};

// Each press gives four keys: at time 1 with a hold of 0.12 they are up at 0.9, down from 1 to
// 1.12, and up again at 1.22.
template <class T>
Keys<T> WhilePressed(const std::vector<Press>& presses, T up, T down) {
  Keys<T> keys;
  for (const auto [time, hold] : presses) {
    keys.insert(keys.end(),
                {{time - kReachSeconds, up}, {time, down}, {time + hold, down}, {time + hold + kReachSeconds, up}});
  }
  return keys;
}

}  // namespace

GameObject& AddPointingHand(GameObject& parent, Vec2 fingertip, float rotation) {
  GameObject& hand = parent.AddChild("Hand", {.at = fingertip});
  AddImage(hand, "fx/ring", {.size = {130, 130}});
  AddImage(hand, "ui/hand", {.size = {128, 0}, .pivot = kFingertip, .rotation = rotation});
  return hand;
}

void AnimatePresses(Animation& animation, GameObject& hand, const std::vector<Press>& presses, GameObject* face) {
  GameObject &ring = hand.Child(0), &glove = hand.Child(1);
  animation.Move(glove, WhilePressed(presses, kHover, Vec2{}))
      .Scale(glove, WhilePressed(presses, 1.12f, 0.96f))
      .Fade(ring, WhilePressed(presses, 0.f, 0.9f))
      .Scale(ring, WhilePressed(presses, 1.4f, 0.8f));
  if (face) animation.Move(*face, WhilePressed(presses, Vec2{}, kFaceSink));
}
