// The app's window, which draws the live objects.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Graphics/Sprite.h"

struct WindowOptions {
  std::optional<glm::ivec2> size;  // unset, it is as tall as suits the desktop
  bool fullscreen = false;
  bool offscreen = false;  // the real renderer with no display
  Sprite icon;
};

// Reads "540x960".
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

// The threads that the window gives the software rasteriser, where there is no GPU, at this size.
int RasteriserThreads(glm::ivec2 size);

// Lives within a Runtime's life.
class Window {
 public:
  // Throws std::runtime_error, with a message for the user, when there is nothing to draw on.
  explicit Window(const WindowOptions& options);
  ~Window();

  // Tells Screen of the window's size and refresh rate.
  void Measure();

  void Draw();
  void Present();

  // Of what was drawn and is not yet presented.
  Bitmap Capture();
  bool SavePng(const std::filesystem::path& file);

  // The fraction of the window, from its bottom left, of a point as the system reports the mouse.
  Vec2 FractionAt(int x, int y) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
