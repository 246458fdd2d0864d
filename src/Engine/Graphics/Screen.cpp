/*
 * Keeps the window's size for the run, together with the density and screen size that
 * `SetWindowSize` derives from it, and converts points between the two.
 */
#include "Engine/Graphics/Screen.h"

#include "Engine/Core/PerRun.h"

namespace Screen {
namespace {

struct State {
  Vec2 window = kReferenceSize;
  Vec2 size = kReferenceSize;
  float density = 1;
  int refreshRate = 60;
};

}  // namespace

Vec2 Size() { return PerRun<State>().size; }
float Density() { return PerRun<State>().density; }
Vec2 WindowSize() { return PerRun<State>().window; }

Transform ToWindow() {
  const Vec2 bar = (WindowSize() - Size() * Density()) / 2.f;
  return Transform::Of(glm::round(bar), 0, Vec2(Density()));
}

void SetWindowSize(Vec2 pixels) {
  auto& state = PerRun<State>();
  // At least one pixel, because the density is a divisor below.
  state.window = glm::max(pixels, Vec2(1));
  // The tighter axis decides: a window of 2160 x 1920 has density 1 and a screen of 1440 x 1920,
  // which leaves bars of 360 on either side.
  state.density = std::min(state.window.x / kReferenceSize.x, state.window.y / kReferenceSize.y);
  state.size = glm::min(state.window / state.density, kLargestSize);
}

Vec2 FromWindowFraction(Vec2 fraction) { return ToWindow().Inverse().Point(fraction * WindowSize()); }
Vec2 ToWindowFraction(Vec2 point) { return ToWindow().Point(point) / WindowSize(); }

int RefreshRate() { return PerRun<State>().refreshRate; }
void SetRefreshRate(int hertz) { PerRun<State>().refreshRate = hertz; }

}  // namespace Screen
