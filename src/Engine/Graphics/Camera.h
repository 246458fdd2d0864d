// Shows the world around its object in a part of the screen. Turning the object turns the view.
#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"

// At this scale the shortest screen is 10 world units tall. A larger screen shows more world, not a larger one.
inline constexpr float kPixelsPerUnit = 192;

struct CameraDef {
  float pixelsPerUnit = kPixelsPerUnit;
  Rect viewport = kUnitRect;  // fractions of the screen
  int depth = 0;              // lower ones are drawn first
  LayerMask layers = kAllLayers;
  std::optional<Color> background;
};

// A camera's look at the world at one moment.
struct View {
  Vec2 center{};
  float rotation = 0;
  float pixelsPerUnit = kPixelsPerUnit;
  Rect viewport;  // on the screen

  Transform WorldToScreen() const;
};

class Camera : public Component {
 public:
  explicit Camera(const CameraDef& def = {}) : def(def) {}

  CameraDef def;

  // The running cameras in the order of drawing.
  static const std::vector<Camera*>& All();

  // The one drawn last, or null. Windows lie in front of it, so in a split screen it is a camera of its own that
  // covers the screen and shows no layer.
  static Camera* Main();

  // That camera's view; for null, a plain view of the whole screen.
  static View ViewOf(const Camera* camera);

  Vec2 WorldToScreen(Vec2 point) const { return ViewOf(this).WorldToScreen().Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return ViewOf(this).WorldToScreen().Inverse().Point(point); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

inline Camera& AddCamera(GameObject& parent, const CameraDef& def = {}) {
  return parent.AddChild("Camera").Add<Camera>(def);
}
