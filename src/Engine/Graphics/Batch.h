// Gathers triangles that share a texture and a clip, and hands them to the GPU together. Private to the engine.
#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/SdlHandles.h"

// Positions are on the screen, and texture coordinates from a texture's bottom left.
class Batch {
 public:
  explicit Batch(SDL_Renderer& renderer) : renderer_(renderer) {}

  // Clears the window and takes note of its size.
  void BeginFrame(const Color& background);

  void SetClip(const Rect& clip);
  void SetTexture(SDL_Texture* texture, bool blend);

  void AddVertex(Vec2 position, Vec2 uv, const Color& color);
  void AddQuad(const Transform& toScreen, const Rect& rect, const Rect& region, const Color& color);
  void Flush();

 private:
  SDL_Renderer& renderer_;
  Transform toPixels_;  // SDL counts from the top left
  Rect clip_;
  SDL_Texture* texture_ = nullptr;
  bool blend_ = true;
  std::vector<SDL_Vertex> vertices_;
};
