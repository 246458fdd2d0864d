/*
 * Turns the draw list into batched quads and triangles, once per frame. DrawFrame first requests
 * the art that the visuals list, then hands itself as the painter to each visual in turn. The
 * painter methods read the current item for placement, clip and opacity, skip what cannot be seen,
 * fetch a texture or glyph from its cache and add the geometry to the batch.
 */
#include "Engine/Graphics/Renderer.h"

#include <algorithm>

#include "Engine/Core/Scenes.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"

namespace Engine {

namespace {
constexpr Color kBarColor = Color::Hex(0x2B1B3D);  // beside the screen, in a window of another shape
constexpr float kInvisible = 1.f / 512;
// An upright picture drawn larger than this, in fractions of the screen, is drawn by its tiles. A turned one is drawn
// whole, as tiles that meet along only part of an edge could show a seam there.
constexpr float kLargePicture = 1.f / 16;
constexpr float kStraightEnough = 1e-4f;  // of a turn's sine, as a half turn leaves a rounding error

// `part` in fractions of `whole`.
Rect Within(const Rect& whole, const Rect& part) { return {whole.FractionOf(part.min), whole.FractionOf(part.max)}; }

bool ByTiles(const Transform& toScreen, const Rect& screenBox) {
  const Vec2 size = screenBox.Size(), screen = Screen::Size();
  const float turned = std::abs(toScreen.xAxis.y) + std::abs(toScreen.yAxis.x);
  // Compares the turned share of the axes with the straight share, so the scale does not matter. A
  // half turn still counts as upright, a quarter turn does not.
  const bool upright = turned <= kStraightEnough * (std::abs(toScreen.xAxis.x) + std::abs(toScreen.yAxis.y));
  // On a screen of 1600 by 900 the limit is an area of 90000, such as 300 by 300.
  return upright && size.x * size.y >= kLargePicture * screen.x * screen.y;
}
}  // namespace

void Renderer::DrawFrame() {
  const std::vector<DrawItem> items = BuildDrawList();
  PrepareArt(items);

  batch_.BeginFrame(kBarColor);
  // One iterator runs on through all cameras, so the list must hold its items grouped by camera,
  // in the order of Camera::All. A group out of order would stop the iterator, and the rest would
  // be drawn after the last background.
  auto item = items.begin();
  for (const Camera* camera : Camera::All()) {
    DrawBackground(*camera);
    for (; item != items.end() && item->camera == camera; ++item) Draw(*item);
  }
  for (; item != items.end(); ++item) Draw(*item);
  batch_.EndFrame();
}

// What is shown now goes to the workers first. A new scene's hidden art follows, to be ready when it appears.
void Renderer::PrepareArt(const std::vector<DrawItem>& items) {
  glyphs_.Trim();
  textures_.BeginFrame();
  // The exchange returns the old density while storing the new one.
  const bool resized = std::exchange(density_, Screen::Density()) != Screen::Density();
  if (resized) textures_.Clear();
  if (scene_ && !resized) return RequestArt(items);

  scene_ = Scenes::Root();
  // Both requests must come between the start of the survey and the drop at its end, or art of the
  // new scene that is still hidden would not be counted.
  textures_.BeginSurvey();
  RequestArt(items);
  RequestArt(BuildDrawList(true));
  textures_.DropUnsurveyed();
}

void Renderer::RequestArt(const std::vector<DrawItem>& items) {
  for (const DrawItem& item : items) {
    // DrawSprite and DrawMesh look up their textures with this same product. If one changes, the
    // others must follow, or art would be prepared at a scale that is not drawn.
    item.visual->ListArt(
        [&](const Sprite& sprite, float unitsPerPixel) { textures_.Request(sprite, unitsPerPixel * item.restScale); });
  }
}

// Runs outside any item, so it must not use Faded or InSight, which read the current one.
void Renderer::DrawBackground(const Camera& camera) {
  if (!camera.def.background) return;
  const Rect viewport = Camera::ViewOf(&camera).viewport;
  batch_.SetClip(viewport);
  batch_.SetTexture(nullptr, false);
  batch_.AddQuad({}, viewport, {}, *camera.def.background);
}

void Renderer::Draw(const DrawItem& item) {
  if (item.opacity < kInvisible || item.clip.Empty()) return;
  // Must be set before the visual draws, as its calls come back into the painter methods below.
  item_ = &item;
  batch_.SetClip(item.clip);
  batch_.StartGroup();
  item.visual->Draw(*this);
}

void Renderer::DrawSprite(const Sprite& sprite, const Stamp& stamp) {
  const Transform toScreen = item_->toScreen * stamp.transform;
  const Color color = Faded(stamp.color);
  if (color.a < kInvisible || !InSight(toScreen, stamp.rect)) return;

  const Texture& texture = textures_.Get(sprite, stamp.unitsPerPixel * item_->restScale);
  // With a region of 0 to 0.5 and content of 0.1 to 1, the inked part is 0.1 to 0.5, which Within
  // turns into 0.2 to 1 of the stamp's rectangle.
  const Rect inked = stamp.region.Intersection(texture.content);
  if (!texture.placed.texture || inked.Empty()) return;

  if (!texture.flat.Empty() && texture.flat.Contains(inked)) {  // the middle of a panel, say
    batch_.SetTexture(nullptr, color.a < 1);
    return batch_.AddQuad(toScreen, stamp.rect.Part(Within(stamp.region, inked)), {}, texture.flatColor * color);
  }
  const bool blend = !texture.opaque || color.a < 1;
  if (stamp.snap == Stamp::Snap::Alone) batch_.StartGroup();  // its tiles move together
  const Rect quad = toScreen.Bounds(stamp.rect.Part(Within(stamp.region, inked)));
  if (texture.tiles.empty() || !ByTiles(toScreen, quad)) {
    // A solid part is passed on only when the texture is the reason to blend. Under a faded colour
    // no part is solid.
    const Rect solid = blend && color.a >= 1 ? inked.Intersection(texture.solid) : Rect{};
    return DrawPart(texture, toScreen, stamp, inked, color, blend, solid.Empty() ? Rect{} : Within(inked, solid));
  }
  for (const Tile& tile : texture.tiles) {
    const Rect part = tile.rect.Intersection(inked);
    // Each tile decides for itself, so a solid tile goes without blending even in a picture with
    // clear parts.
    if (!part.Empty()) DrawPart(texture, toScreen, stamp, part, color, blend && !(tile.solid && color.a >= 1));
  }
}

void Renderer::DrawPart(const Texture& texture, const Transform& toScreen, const Stamp& stamp, const Rect& part,
                        const Color& color, bool blend, const Rect& solid) {
  batch_.SetTexture(texture.placed.texture.get(), blend, stamp.snap != Stamp::Snap::Never);
  // The part, in fractions of the sprite, is mapped twice: through the stamp's region to its place
  // on the object, and through the texture's content to its texels.
  batch_.AddQuad(toScreen, stamp.rect.Part(Within(stamp.region, part)),
                 texture.placed.area.Part(Within(texture.content, part)), color, solid);
}

void Renderer::Fill(const Rect& rect, const Color& bottom, const Color& top) {
  const Color fadedBottom = Faded(bottom), fadedTop = Faded(top);
  batch_.SetTexture(nullptr, fadedBottom.a < 1 || fadedTop.a < 1);
  batch_.AddQuad(item_->toScreen, rect, {}, {fadedBottom, fadedTop});
}

void Renderer::DrawTriangles(std::span<const Vertex> vertices) {
  batch_.SetTexture(nullptr, true);
  for (const Vertex& vertex : vertices)
    batch_.AddVertex(item_->toScreen.Point(vertex.position), {}, Faded(vertex.color));
}

void Renderer::DrawMesh(const Sprite& sprite, float unitsPerPixel, std::span<const MeshVertex> vertices) {
  const Texture& texture = textures_.Get(sprite, unitsPerPixel * item_->restScale);
  if (!texture.placed.texture) return;
  // Blending is set once for the whole mesh, so a single faded vertex turns it on for all.
  const bool clear =
      std::ranges::any_of(vertices, [this](const MeshVertex& vertex) { return Faded(vertex.color).a < 1; });
  batch_.SetTexture(texture.placed.texture.get(), clear || !texture.opaque);
  for (const MeshVertex& vertex : vertices) {
    // Past the picture's clear rim lie its neighbours in the texture.
    const Vec2 uv = glm::clamp(vertex.uv, texture.content.min, texture.content.max);
    batch_.AddVertex(item_->toScreen.Point(vertex.position),
                     texture.placed.area.PointAt(texture.content.FractionOf(uv)), Faded(vertex.color));
  }
}

void Renderer::DrawGlyph(char32_t character, Vec2 pen, float size, float spread, const Color& color) {
  const Transform toScreen = item_->toScreen * Transform::Of(pen, 0, Vec2(size));
  // Tested before the cache is asked, so no glyph is made for a letter out of sight. The glyph's
  // own box is not known yet, and a square of three letter sizes around the pen stands in for it.
  if (!InSight(toScreen, Rect::Around({}, Vec2(3)))) return;

  const auto& glyph = glyphs_.Get(character, size * item_->restScale * Screen::Density(), spread);
  if (!glyph.page) return;
  batch_.SetTexture(glyph.page.get(), true);
  batch_.AddQuad(toScreen, glyph.rect, glyph.region, Faded(color));
}

bool Renderer::InSight(const Transform& toScreen, const Rect& rect) const {
  // Tests the upright box around a turned rectangle, so it may let through one that only comes
  // near the clip, but does not reject one that shows.
  return !toScreen.Bounds(rect).Intersection(item_->clip).Empty();
}

}  // namespace Engine
