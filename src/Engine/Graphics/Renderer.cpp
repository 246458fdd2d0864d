#include "Engine/Graphics/Renderer.h"

#include "Engine/Core/Scenes.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"

namespace {
constexpr Color kBarColor = Color::Hex(0x2B1B3D);  // beside the screen, in a window of another shape
constexpr float kInvisible = 1.f / 512;
}  // namespace

void Renderer::DrawFrame() {
  const std::vector<DrawItem> items = BuildDrawList();
  PrepareArt(items);

  batch_.BeginFrame(kBarColor);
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
  const bool resized = std::exchange(density_, Screen::Density()) != Screen::Density();
  if (resized) textures_.Clear();
  if (scene_ && !resized) return RequestArt(items);

  scene_ = Scenes::Root();
  textures_.BeginSurvey();
  RequestArt(items);
  RequestArt(BuildDrawList(true));
  textures_.DropUnsurveyed();
}

void Renderer::RequestArt(const std::vector<DrawItem>& items) {
  for (const DrawItem& item : items) {
    item.visual->ListArt(
        [&](const Sprite& sprite, float unitsPerPixel) { textures_.Request(sprite, unitsPerPixel * item.restScale); });
  }
}

void Renderer::DrawBackground(const Camera& camera) {
  if (!camera.def.background) return;
  const Rect viewport = Camera::ViewOf(&camera).viewport;
  batch_.SetClip(viewport);
  batch_.SetTexture(nullptr, false);
  batch_.AddQuad({}, viewport, {}, *camera.def.background);
}

void Renderer::Draw(const DrawItem& item) {
  if (item.opacity < kInvisible || item.clip.Empty()) return;
  item_ = &item;
  batch_.SetClip(item.clip);
  item.visual->Draw(*this);
}

void Renderer::DrawSprite(const Sprite& sprite, const Stamp& stamp) {
  const Transform toScreen = item_->toScreen * stamp.transform;
  const Color color = Faded(stamp.color);
  if (color.a < kInvisible || !InSight(toScreen, stamp.rect)) return;

  const Texture& texture = textures_.Get(sprite, stamp.unitsPerPixel * item_->restScale);
  const Rect inked = stamp.region.Intersection(texture.content);
  if (!texture.handle || inked.Empty()) return;

  const auto inkedWithin = [&](const Rect& whole) {
    return Rect{whole.FractionOf(inked.min), whole.FractionOf(inked.max)};
  };
  const bool blend = !texture.opaque || color.a < 1;
  const Rect solid = blend && color.a >= 1 ? inked.Intersection(texture.solid) : Rect{};
  batch_.SetTexture(texture.handle.get(), blend);
  batch_.AddQuad(toScreen, stamp.rect.Part(inkedWithin(stamp.region)), inkedWithin(texture.content), color,
                 solid.Empty() ? Rect{} : Rect{inked.FractionOf(solid.min), inked.FractionOf(solid.max)});
}

void Renderer::Fill(const Rect& rect, const Color& color) {
  const Color faded = Faded(color);
  batch_.SetTexture(nullptr, faded.a < 1);
  batch_.AddQuad(item_->toScreen, rect, {}, faded);
}

void Renderer::DrawTriangles(std::span<const Vertex> vertices) {
  batch_.SetTexture(nullptr, true);
  for (const Vertex& vertex : vertices)
    batch_.AddVertex(item_->toScreen.Point(vertex.position), {}, Faded(vertex.color));
}

void Renderer::DrawGlyph(char32_t character, Vec2 pen, float size, float spread, const Color& color) {
  const Transform toScreen = item_->toScreen * Transform::Of(pen, 0, Vec2(size));
  if (!InSight(toScreen, Rect::Around({}, Vec2(3)))) return;

  const auto& glyph = glyphs_.Get(character, size * item_->restScale * Screen::Density(), spread);
  if (!glyph.page) return;
  batch_.SetTexture(glyph.page, true);
  batch_.AddQuad(toScreen, glyph.rect, glyph.region, Faded(color));
}

bool Renderer::InSight(const Transform& toScreen, const Rect& rect) const {
  return !toScreen.Bounds(rect).Intersection(item_->clip).Empty();
}
