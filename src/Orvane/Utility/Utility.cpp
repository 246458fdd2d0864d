/*
 * Gathers helpers that keep no state: they search and clear children, measure rectangles in the
 * world, test what lies under the pointer, and wait.
 */
#include "Orvane/Utility/Utility.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/UI/PointerTarget.h"

namespace Orvane::Utility {
namespace {

Routine WaitSeconds(float seconds) { co_await Seconds(seconds); }

}  // namespace

void DestroyAllChildren(const GameObject& parent) {
  for (const auto& child : parent.Children()) child->Destroy();
}

GameObject* GetFirstInactiveChildren(const GameObject& parent) {
  // Null when there are no children or each one's ActiveSelf is true.
  const auto found = std::ranges::find(parent.Children(), false, &GameObject::ActiveSelf);
  return found == parent.Children().end() ? nullptr : found->get();
}

Rect CameraWorldRect(const Camera& camera) {
  const Rect viewport = Camera::ViewOf(&camera).viewport;
  return {camera.ScreenToWorld(viewport.min), camera.ScreenToWorld(viewport.max)};
}

Rect ToWorldRect(const GameObject& object) {
  const Vec2 corner = object.ToWorld().Point(object.LocalRect().min);
  // The size is scaled from the transformed corner: 2 by 1 at scale 3 gives 6 by 3.
  return {corner, corner + object.Size() * object.ToWorld().Scale()};
}

bool IsOverGUI() {
  return std::ranges::any_of(BuildDrawList(), [](const DrawItem& item) {
    return item.visual->Object().layer == kUiLayer && item.takesFingers && dynamic_cast<PointerTarget*>(item.visual) &&
           item.Contains(Input::PointerPosition());
  });
}

// The length is read at the call and passed by value, so the wait does not need the animator to
// stay alive.
Routine WaitForAnimation(const Animator& animator) { return WaitSeconds(animator.Current().Length()); }

Routine CallAfterFrames(int frameCount, std::function<void()> fn) {
  // With a count of 0 or less, fn runs without waiting for a frame.
  for (int frame = 0; frame < frameCount; ++frame) co_await NextFrame();
  fn();
}

}  // namespace Orvane::Utility
