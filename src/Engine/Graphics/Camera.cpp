/*
 * Keeps the running cameras sorted by depth as they are enabled and disabled, and derives from a
 * camera's object the transform that carries world points to the screen.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Screen.h"

namespace {
struct RunningCameras : std::vector<Camera*> {};
}  // namespace

Transform View::WorldToScreen() const {
  // The right-hand factor applies first: the view's centre moves to the origin, and only then is
  // the world turned against the camera.
  return Transform::Of(viewport.Center(), -rotation, Vec2(pixelsPerUnit)) * Transform{.origin = -center};
}

const std::vector<Camera*>& Camera::All() { return PerRun<RunningCameras>(); }
Camera* Camera::Main() { return All().empty() ? nullptr : All().back(); }

View Camera::ViewOf(const Camera* camera) {
  if (!camera) return {.viewport = Screen::Bounds()};
  const Transform& eye = camera->Object().ToWorld();
  return {eye.origin, AngleOf(eye.xAxis), camera->def.pixelsPerUnit, Screen::Bounds().Part(camera->def.viewport)};
}

void Camera::OnEnable() {
  auto& cameras = PerRun<RunningCameras>();
  cameras.push_back(this);
  // Stable, so among equal depths the camera enabled last is drawn last.
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->def.depth; });
}

void Camera::OnDisable() { std::erase(PerRun<RunningCameras>(), this); }
