/*
 * Follows each finger from landing to lift through a Press kept under its id. Dispatch begins,
 * moves and ends these; a finger that lands on no live target gets none and is ignored until it
 * lands anew. A Press may hold both a target and a dragger around it. Both hear of the landing,
 * but once the finger has moved beyond the threshold it belongs to the dragger alone.
 */
#include "Engine/UI/Pointers.h"

#include <map>

#include "Engine/Core/PerRun.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/EventSystem.h"

namespace Pointers {
namespace {

constexpr float kDragThreshold = 30;  // reference pixels; a child's tap wanders

struct Press {
  Ref<PointerTarget> target, dragger;
  Vec2 start;
  float dragThreshold = 0;
  bool dragging = false;
};

struct State {
  std::map<int, Press> presses;  // by finger
  bool enabled = true;
};

bool IsLive(const PointerTarget& target) { return target.Running() && (Enabled() || target.alwaysLive); }

PointerTarget* DraggerOf(const GameObject* object) {
  if (!object) return nullptr;
  auto* target = object->Get<PointerTarget>();
  return target && target->Drags() ? target : DraggerOf(object->Parent());
}

float DragThreshold() {
  const auto* system = Scenes::Find<EventSystem>();
  // Window pixels become reference pixels: 15 at a density of 2 is 7.5.
  return system ? system->pixelDragThreshold / Screen::Density() : kDragThreshold;
}

void Begin(const Touch& touch) {
  PointerTarget* target = TargetAt(touch.position);
  if (!target || !IsLive(*target)) return;

  PointerTarget* dragger = DraggerOf(&target->Object());
  // A dragger that is hit itself keeps only that role, or it would be told of each landing and
  // lift twice.
  if (dragger == target) target = nullptr;
  PerRun<State>().presses[touch.fingerId] = {target, dragger, touch.position, dragger ? DragThreshold() : 0};
  if (dragger) dragger->OnPointerDown(touch);
  if (target) target->OnPointerDown(touch);
}

void Move(Press& press, const Touch& touch) {
  if (!press.dragger || !IsLive(*press.dragger)) return;
  if (!press.dragging && glm::distance(press.start, touch.position) > press.dragThreshold) {
    press.dragging = true;
    // The target is released without a click, and its place is emptied so that End does not
    // release it a second time.
    if (const auto target = std::exchange(press.target, nullptr)) target->OnPointerUp(touch, false);
  }
  if (press.dragging) press.dragger->OnDrag(touch);
}

void End(const Press& press, const Touch& touch) {
  if (press.dragger) press.dragger->OnPointerUp(touch, false);
  if (!press.target) return;
  // A click needs a proper end of the touch, a target that is still live, and the finger still
  // over it with nothing in front.
  const bool click =
      touch.phase == TouchPhase::Ended && IsLive(*press.target) && TargetAt(touch.position) == press.target.Get();
  press.target->OnPointerUp(touch, click);
}

void TurnWheel() {
  PointerTarget* target = TargetAt(Input::PointerPosition());
  PointerTarget* dragger = target ? DraggerOf(&target->Object()) : nullptr;
  if (dragger && IsLive(*dragger)) dragger->OnWheel(Input::Wheel());
}

}  // namespace

PointerTarget* TargetAt(Vec2 screenPoint) {
  const std::vector<DrawItem> items = BuildDrawList();
  // Walks the list from its end, where the frontmost items are, so the first match wins.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    auto* target = dynamic_cast<PointerTarget*>(item->visual);
    if (target && item->takesFingers && item->Contains(screenPoint)) return target;
  }
  return nullptr;
}

bool Enabled() { return PerRun<State>().enabled; }
void SetEnabled(bool enabled) { PerRun<State>().enabled = enabled; }

void Dispatch() {
  auto& presses = PerRun<State>().presses;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      Begin(touch);
    } else if (const auto press = presses.find(touch.fingerId); press != presses.end()) {
      // Runs for the ending touch as well, so a last movement past the threshold still makes a
      // drag and no click follows.
      Move(press->second, touch);
      // The press leaves the map before the handlers in End run.
      if (touch.Over()) End(presses.extract(press).mapped(), touch);
    }
  }
  if (Input::Wheel() != 0) TurnWheel();
}

}  // namespace Pointers
