/*
 * Walks the object tree once, handing sorting order, opacity and scale down from parent to child,
 * then sorts the visuals found and lists them anew for each running camera. Camera order therefore
 * outranks sorting order: whatever a later camera shows lies over everything of an earlier one.
 */
#include "Engine/Graphics/DrawList.h"

#include "Engine/Core/Scenes.h"
#include "Engine/Graphics/Camera.h"

namespace {

struct Found {
  Visual* visual;
  Surroundings surroundings;
};

// The surroundings come by value, so what an object changes in them reaches its descendants but
// never its siblings.
void Gather(const GameObject& object, Surroundings surroundings, bool includeHidden, std::vector<Found>& found) {
  if (!object.Active() && !includeHidden) return;

  const Vec2 scale = glm::abs(object.LocalScale());
  surroundings.sortingOrder = object.sortingOrder.value_or(surroundings.sortingOrder);
  surroundings.opacity *= Clamp01(object.opacity * object.GetPose().opacity);
  // The larger axis counts, without its sign: a scale of (2, -3) multiplies by 3.
  surroundings.restScale *= std::max(scale.x, scale.y);

  for (const auto& component : object.Components()) {
    auto* visual = dynamic_cast<Visual*>(component.get());
    if (!visual || !(visual->Running() || includeHidden)) continue;
    visual->Shape(surroundings);
    found.push_back({visual, surroundings});
  }
  for (const auto& child : object.Children()) Gather(*child, surroundings, includeHidden, found);
}

bool Shows(const Camera* camera, const Found& found) {
  // A visual on a canvas ignores layer masks.
  if (found.surroundings.onCanvas) return found.surroundings.canvasCamera == camera;
  return !camera || (camera->def.layers & MaskOf(found.visual->Object().layer));
}

void AddItemsOf(const Camera* camera, const std::vector<Found>& all, std::vector<DrawItem>& items) {
  const View view = Camera::ViewOf(camera);
  const Transform toScreen = view.WorldToScreen();
  for (const Found& found : all) {
    if (!Shows(camera, found)) continue;
    const Surroundings& around = found.surroundings;
    // A turned clip is widened to the upright box around it.
    const Rect clip = around.clip ? view.viewport.Intersection(toScreen.Bounds(*around.clip)) : view.viewport;
    items.push_back({found.visual, camera, around.sortingOrder, around.opacity,
                     toScreen * found.visual->Object().ToWorld(), clip, around.restScale * view.pixelsPerUnit,
                     around.takesFingers});
  }
}

}  // namespace

bool DrawItem::Contains(Vec2 screenPoint) const {
  // An object scaled to nothing has no inverse transform, so the determinant is tested first and
  // such an object contains no point.
  return clip.Contains(screenPoint) && toScreen.Determinant() != 0 &&
         visual->Object().LocalRect().Contains(toScreen.Inverse().Point(screenPoint));
}

std::vector<DrawItem> BuildDrawList(bool includeHidden) {
  std::vector<Found> found;
  Gather(Scenes::Everything(), {}, includeHidden, found);
  // Stable, so within one sorting order the tree's order stands, and children lie in front of
  // their parent.
  std::ranges::stable_sort(found, {}, [](const Found& each) { return each.surroundings.sortingOrder; });

  std::vector<DrawItem> items;
  items.reserve(found.size());
  for (const Camera* camera : Camera::All()) AddItemsOf(camera, found, items);
  if (Camera::All().empty()) AddItemsOf(nullptr, found, items);
  return items;
}
