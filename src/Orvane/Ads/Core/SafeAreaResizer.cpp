/*
 * Turns the safe area into anchors, and touches the object only when the area has changed.
 */
#include "Orvane/Ads/Core/SafeAreaResizer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Graphics/Screen.h"

namespace Orvane {

void SafeAreaResizer::Refresh() {
  const Rect area = Screen::SafeArea();
  if (std::exchange(LastSafeArea, area) == area) return;

  Place place = Object().GetPlace();
  // On a 1000 by 2000 screen, an area from (0, 100) to (1000, 1900) gives the anchors (0, 0.05)
  // and (1, 0.95).
  place.anchor = {area.min / Screen::Size(), area.max / Screen::Size()};
  Object().SetPlace(place);
}

}  // namespace Orvane
