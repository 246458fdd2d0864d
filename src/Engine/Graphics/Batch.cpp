#include "Engine/Graphics/Batch.h"

#include "Engine/Graphics/Screen.h"

namespace {

SDL_Color ToBytes(const Color& color) {
  const auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

void Batch::BeginFrame(const Color& background) {
  toPixels_ = Transform::Of({0, Screen::WindowSize().y}, 0, {1, -1}) * Screen::ToWindow();
  clip_ = {};
  const SDL_Color bytes = ToBytes(background);
  SDL_SetRenderDrawColor(&renderer_, bytes.r, bytes.g, bytes.b, bytes.a);
  SDL_RenderClear(&renderer_);
}

void Batch::SetClip(const Rect& clip) {
  if (clip == clip_) return;
  Flush();
  clip_ = clip;
  const Rect pixels = toPixels_.Bounds(clip);
  const glm::ivec2 first = glm::round(pixels.min), end = glm::round(pixels.max);
  const SDL_Rect area{first.x, first.y, std::max(end.x - first.x, 1), std::max(end.y - first.y, 1)};
  SDL_RenderSetClipRect(&renderer_, &area);
}

void Batch::SetTexture(SDL_Texture* texture, bool blend) {
  if (texture == texture_ && blend == blend_) return;
  Flush();
  texture_ = texture;
  blend_ = blend;
}

void Batch::AddVertex(Vec2 position, Vec2 uv, const Color& color) {
  const Vec2 pixel = toPixels_.Point(position);
  vertices_.push_back({{pixel.x, pixel.y}, ToBytes(color), {Clamp01(uv.x), Clamp01(1 - uv.y)}});
}

void Batch::AddQuad(const Transform& toScreen, const Rect& rect, const Rect& region, const Color& color) {
  for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    AddVertex(toScreen.Point(rect.PointAt(corner)), region.PointAt(corner), color);
  }
}

void Batch::Flush() {
  if (vertices_.empty()) return;
  const SDL_BlendMode mode = blend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  texture_ ? SDL_SetTextureBlendMode(texture_, mode) : SDL_SetRenderDrawBlendMode(&renderer_, mode);
  SDL_RenderGeometry(&renderer_, texture_, vertices_.data(), vertices_.size(), nullptr, 0);
  vertices_.clear();
}
