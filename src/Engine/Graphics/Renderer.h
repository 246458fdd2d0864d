// Draws the draw list with SDL. Private to the engine.
#pragma once

#include "Engine/Graphics/Batch.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/GlyphCache.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/TextureCache.h"

namespace Engine {

// The painter base is private, so outside code cannot draw through a renderer directly. Visuals
// receive it from Draw, when there is a current item for the painter methods to read.
class Renderer final : private Painter {
 public:
  explicit Renderer(SDL_Renderer& sdl) : batch_(sdl), textures_(sdl), glyphs_(sdl) {}

  void DrawFrame();

 private:
  void PrepareArt(const std::vector<DrawItem>& items);
  void RequestArt(const std::vector<DrawItem>& items);
  void DrawBackground(const Camera& camera);
  void Draw(const DrawItem& item);

  void DrawSprite(const Sprite& sprite, const Stamp& stamp) override;
  // `part` is in fractions of the sprite, but `solid` is in fractions of `part`; empty means that
  // no area is known to be solid.
  void DrawPart(const Texture& texture, const Transform& toScreen, const Stamp& stamp, const Rect& part,
                const Color& color, bool blend, const Rect& solid = {});
  void DrawTriangles(std::span<const Vertex> vertices) override;
  void DrawMesh(const Sprite& sprite, float unitsPerPixel, std::span<const MeshVertex> vertices) override;
  void Fill(const Rect& rect, const Color& bottom, const Color& top) override;
  void DrawGlyph(char32_t character, Vec2 pen, float size, float spread, const Color& color) override;

  bool InSight(const Transform& toScreen, const Rect& rect) const;
  // Multiplies the opacities: a colour at 0.5 in an item at 0.5 gives 0.25. Needs a current item.
  Color Faded(const Color& color) const { return color.WithAlpha(color.a * item_->opacity); }

  Batch batch_;
  TextureCache textures_;
  GlyphCache glyphs_;
  // Points into a list local to DrawFrame, so it may be read only during that call.
  const DrawItem* item_ = nullptr;  // the one being drawn

  // What the cached art was made for.
  Ref<GameObject> scene_;
  // Zero at first, so the first frame differs from a real density and prepares everything.
  float density_ = 0;
};

}  // namespace Engine
