/*
 * Reads the engine's draw list and pointer targets to relate objects to the screen. A point from
 * ScreenPointOf can go to Reaches, which tells whether a touch there gets to the object.
 */
#include "drive/Sight.h"

#include <set>

#include "Engine/Graphics/DrawList.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Pointers.h"

namespace {

constexpr float kFaintest = 0.01f;

bool IsWithin(const GameObject* object, const GameObject& ancestor) {
  return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

}  // namespace

std::vector<Sighting> VisibleObjects() {
  std::vector<Sighting> seen;
  std::set<const GameObject*> listed;
  for (const DrawItem& item : BuildDrawList()) {
    GameObject& object = item.visual->Object();
    const Rect rect = item.ScreenRect().Intersection(item.clip);
    // The insert comes last, so a faint or fully clipped item doesn't use up its object's one
    // entry. The rect is that of the object's first item to pass, not a union.
    if (item.opacity >= kFaintest && !rect.Empty() && listed.insert(&object).second) seen.push_back({&object, rect});
  }
  return seen;
}

Vec2 ScreenPointOf(const GameObject& object) {
  const auto* canvas = object.GetInParents<Canvas>();
  const View view = Camera::ViewOf(canvas ? canvas->WorldCamera() : Camera::Main());
  return (view.WorldToScreen() * object.ToWorld()).Point(object.LocalRect().Center());
}

bool Reaches(Vec2 screenPoint, const GameObject& object) {
  const PointerTarget* target = Pointers::TargetAt(screenPoint);
  // The second test accepts a part of a larger target, such as the label on a button.
  return target && (IsWithin(&target->Object(), object) || target == object.GetInParents<PointerTarget>());
}
