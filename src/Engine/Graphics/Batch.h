// Gathers a frame's triangles, leaves out what opaque pictures drawn later hide, and hands the rest to the GPU in
// runs that share a texture and a clip. Private to the engine.
#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/SdlHandles.h"

namespace Engine {

// Positions are on the screen, and texture coordinates from a texture's bottom left.
class Batch {
 public:
  explicit Batch(SDL_Renderer& renderer) : renderer_(renderer) {}

  // Takes note of the window's size, and of the colour for what nothing is drawn on.
  void BeginFrame(const Color& background);

  void SetClip(const Rect& clip);
  // An upright quad that `mayAlign`, shown a texel to a pixel, is moved by less than a pixel so that its texels fall on
  // whole pixels, and so is every such quad after it until the next group starts. Where each pixel then takes one
  // texel as it is, the cheaper nearest sampling draws the same, and its texture gets that whenever everything drawn
  // from it this frame is aligned so. Text keeps its place, as its letters must keep their spacing.
  void SetTexture(SDL_Texture* texture, bool blend, bool mayAlign = false);
  void StartGroup() { groupShift_.reset(); }

  void AddVertex(Vec2 position, Vec2 uv, const Color& color);
  // `solid` is the part of `rect` where the quad comes out opaque, in fractions of it, so that it hides what lies
  // behind there even when it is blended.
  // Its colour shades from the bottom of `rect` to the top.
  struct Shade {
    Shade(const Color& color) : bottom(color), top(color) {}
    Shade(const Color& bottom, const Color& top) : bottom(bottom), top(top) {}
    Color bottom, top;
  };
  void AddQuad(const Transform& toScreen, const Rect& rect, const Rect& region, const Shade& shade,
               const Rect& solid = {});

  // Draws what the frame gathered, on the window cleared unless something opaque fills it anyway.
  void EndFrame();

 private:
  // Pixels count from the window's top left. An upright quad is kept as a box, so that it can be cut where a later
  // opaque box covers it; anything else is a run of triangles.
  struct Piece {
    SDL_Texture* texture;
    bool blend;
    Rect clip;
    bool upright;
    bool aligned = false;              // a texel to a pixel, on whole pixels
    Rect box;                          // around it
    Rect solid;                        // of the box, where nothing behind it shows
    Vec2 corner0, corner1;             // of an upright quad: where its region's bottom left and top right go
    Vec2 uv0, uv1;                     // SDL's texture coordinates there
    SDL_Color color0, color1;          // along the rows from corner0 to corner1
    std::size_t first = 0, count = 0;  // in triangles_
  };

  // A piece, or a part of one, to be drawn.
  struct Part {
    std::size_t piece;
    Rect box;
    bool blend;
  };

  void Add(Piece piece);
  bool Cull();  // whether the window is covered
  void Keep(std::size_t index, const std::vector<Rect>& parts);
  void Join();
  void Order();
  void ChooseSampling();
  void Emit(const Piece& piece, const Rect& box);
  void Flush();

  SDL_Renderer& renderer_;
  Transform toPixels_;      // SDL counts from the top left
  Rect clip_, clipPixels_;  // on the screen, and in whole pixels
  SDL_Color background_{};
  SDL_Texture* texture_ = nullptr;
  Vec2 textureSize_{};  // in texels
  bool blend_ = true;
  bool mayAlign_ = false;
  std::optional<Vec2> groupShift_;  // in pixels

  std::vector<Piece> pieces_;
  std::vector<SDL_Vertex> triangles_;
  std::vector<Part> kept_;

  // What is being handed over, and how.
  std::vector<SDL_Vertex> vertices_;
  SDL_Texture* drawnTexture_ = nullptr;
  bool drawnBlend_ = true;
};

}  // namespace Engine
