#include "Engine/Graphics/Batch.h"

#include <algorithm>

#include "Engine/Graphics/Screen.h"

namespace Engine {

namespace {

// An opaque box smaller than this hides too little to be worth cutting others around it.
constexpr float kSmallestCover = 256;  // pixels
// How near a whole number of pixels counts as one, and a scale as that of a texel to a pixel.
constexpr float kWholeEnough = 1.f / 256;
constexpr float kSameScale = 1.f / 2048;
// A quad cut into more parts than this is drawn whole instead.
constexpr std::size_t kMostParts = 24;
constexpr float kStraightEnough = 1.f / 1024;  // pixels
// How far ahead a part that shares the texture, blending and clip of the one drawn may be brought forward.
constexpr std::size_t kLookAhead = 48;

// Whether two boxes share a pixel; those that only touch share none.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
// The opaque middle of a blended picture is drawn without blending, which is cheaper, when it is at least this large.
constexpr float kSmallestSolid = 8192;  // pixels
// Not blending pays for switching to it and back only over at least this much of the window.
constexpr float kSmallestUnblended = 1.f / 20;

// Premultiplied, as the textures are.
SDL_Color ToBytes(const Color& color) {
  const float alpha = Clamp01(color.a);
  const auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

// "Over", for premultiplied colours.
const SDL_BlendMode kOver =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

SDL_Color Between(SDL_Color from, SDL_Color to, float share) {
  const auto mix = [share](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(glm::mix<float>(a, b, share))); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Vec2 ToSdl(Vec2 uv) { return {Clamp01(uv.x), Clamp01(1 - uv.y)}; }

Rect BoxAround(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

float AreaOf(const Rect& box) { return box.Size().x * box.Size().y; }

// What is left of `part` beside `cover`, as far as it can be seen through `clip`.
void Subtract(const Rect& part, const Rect& clip, const Rect& cover, std::vector<Rect>& left) {
  const Rect seen = part.Intersection(clip);
  if (seen.Intersection(cover).Empty()) return left.push_back(part);
  const float top = std::max(part.min.y, cover.min.y), bottom = std::min(part.max.y, cover.max.y);
  for (const Rect& rest :
       {Rect{part.min, {part.max.x, cover.min.y}}, Rect{{part.min.x, cover.max.y}, part.max},
        Rect{{part.min.x, top}, {cover.min.x, bottom}}, Rect{{cover.max.x, top}, {part.max.x, bottom}}}) {
    if (!rest.Intersection(clip).Empty()) left.push_back(rest);
  }
}

bool Whole(Vec2 v) { return glm::all(glm::lessThan(glm::abs(v - glm::round(v)), Vec2(kWholeEnough))); }

// Moves an upright quad shown at a texel to a pixel by the group's shift, which the first such quad sets so that its
// texels fall on whole pixels. Whether each pixel then takes one texel as it is.
bool Align(Vec2& corner0, Vec2& corner1, Vec2 uv0, Vec2 uv1, Vec2 textureSize, std::optional<Vec2>& shift) {
  const Vec2 texels = (uv1 - uv0) * textureSize, size = corner1 - corner0;
  if (glm::any(glm::lessThan(glm::abs(texels), Vec2(1)))) return false;
  const Vec2 scale = size / texels;
  if (glm::any(glm::greaterThan(glm::abs(glm::abs(scale) - 1.f), Vec2(kSameScale)))) return false;
  // Where texel (0, 0) lands. A quad may begin in the middle of a texel, as the first cell of a scrolled strip does.
  const auto textureCorner = [&] { return corner0 - uv0 * textureSize * scale; };
  if (!shift) shift = glm::round(textureCorner()) - textureCorner();
  corner0 += *shift;
  corner1 += *shift;
  return Whole(textureCorner()) && glm::all(glm::lessThan(glm::abs(glm::abs(size) - glm::abs(texels)), Vec2(0.25f)));
}

}  // namespace

void Batch::BeginFrame(const Color& background) {
  toPixels_ = Transform::Of({0, Screen::WindowSize().y}, 0, {1, -1}) * Screen::ToWindow();
  clip_ = {};
  background_ = ToBytes(background);
}

void Batch::SetClip(const Rect& clip) {
  if (clip == clip_) return;
  clip_ = clip;
  const Rect pixels = toPixels_.Bounds(clip);
  clipPixels_ = {glm::round(pixels.min), glm::max(glm::round(pixels.max), glm::round(pixels.min) + 1.f)};
}

void Batch::SetTexture(SDL_Texture* texture, bool blend, bool mayAlign) {
  if (texture != texture_) {
    glm::ivec2 size{};
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    textureSize_ = size;
  }
  texture_ = texture;
  blend_ = blend;
  mayAlign_ = mayAlign;
}

void Batch::AddVertex(Vec2 position, Vec2 uv, const Color& color) {
  const Vec2 pixel = toPixels_.Point(position);
  const Piece* last = pieces_.empty() ? nullptr : &pieces_.back();
  if (!last || last->upright || last->texture != texture_ || last->blend != blend_ || last->clip != clipPixels_) {
    Add({.texture = texture_, .blend = blend_, .upright = false, .box = {pixel, pixel}, .first = triangles_.size()});
  }
  Piece& piece = pieces_.back();
  piece.box = {glm::min(piece.box.min, pixel), glm::max(piece.box.max, pixel)};
  ++piece.count;
  const Vec2 sdlUv = ToSdl(uv);
  triangles_.push_back({{pixel.x, pixel.y}, ToBytes(color), {sdlUv.x, sdlUv.y}});
}

void Batch::AddQuad(const Transform& toScreen, const Rect& rect, const Rect& region, const Shade& shade,
                    const Rect& solid) {
  // A half turn leaves its axes a rounding error off upright; a quad whose corners stray less than this from those
  // of its upright box is taken for that box.
  const Vec2 size = glm::abs(rect.Size());
  const float stray = (std::abs(toScreen.xAxis.y) * size.x + std::abs(toScreen.yAxis.x) * size.y) * Screen::Density();
  if (stray > kStraightEnough) {
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      AddVertex(toScreen.Point(rect.PointAt(corner)), region.PointAt(corner), corner.y ? shade.top : shade.bottom);
    }
    return;
  }
  Transform upright = toScreen;
  upright.xAxis.y = upright.yAxis.x = 0;
  Vec2 corner0 = toPixels_.Point(upright.Point(rect.PointAt({0, 0})));
  Vec2 corner1 = toPixels_.Point(upright.Point(rect.PointAt({1, 1})));
  const Vec2 uv0 = ToSdl(region.PointAt({0, 0})), uv1 = ToSdl(region.PointAt({1, 1}));
  const bool aligned = texture_ && mayAlign_ && Align(corner0, corner1, uv0, uv1, textureSize_, groupShift_);
  Add({.texture = texture_,
       .blend = blend_,
       .upright = true,
       .aligned = aligned,
       .box = BoxAround(corner0, corner1),
       .solid = solid.Empty() ? Rect{}
                              : BoxAround(glm::mix(corner0, corner1, solid.min), glm::mix(corner0, corner1, solid.max)),
       .corner0 = corner0,
       .corner1 = corner1,
       .uv0 = uv0,
       .uv1 = uv1,
       .color0 = ToBytes(shade.bottom),
       .color1 = ToBytes(shade.top)});
}

void Batch::Add(Piece piece) {
  piece.clip = clipPixels_;
  pieces_.push_back(piece);
}

void Batch::EndFrame() {
  if (!Cull()) {
    SDL_SetRenderDrawColor(&renderer_, background_.r, background_.g, background_.b, background_.a);
    SDL_RenderClear(&renderer_);
  }
  Order();
  Join();
  ChooseSampling();
  const Rect* clip = nullptr;
  for (const Part& part : kept_) {
    const Piece& piece = pieces_[part.piece];
    if (piece.texture != drawnTexture_ || part.blend != drawnBlend_) Flush();
    if (!clip || piece.clip != *clip) {
      Flush();
      clip = &piece.clip;
      const glm::ivec2 first = piece.clip.min, size = piece.clip.Size();
      const SDL_Rect area{first.x, first.y, size.x, size.y};
      SDL_RenderSetClipRect(&renderer_, &area);
    }
    drawnTexture_ = piece.texture;
    drawnBlend_ = part.blend;
    Emit(piece, part.box);
  }
  Flush();
  pieces_.clear();
  triangles_.clear();
}

// From the front to the back: an opaque upright box hides whatever lies behind it, and what it only partly hides is
// cut down to the rest. Either way every pixel comes out as it would have.
bool Batch::Cull() {
  const Rect window{{}, Screen::WindowSize()};
  bool covered = false;
  kept_.clear();
  std::vector<Rect> covers, parts, left;
  for (std::size_t index = pieces_.size(); index-- > 0;) {
    const Piece& piece = pieces_[index];
    const Rect seen = piece.box.Intersection(piece.clip);
    if (seen.Empty()) continue;
    if (!piece.upright) {
      const Rect margin = Rect{seen.min - 1.f, seen.max + 1.f};
      if (std::ranges::none_of(covers, [&](const Rect& cover) { return cover.Contains(margin); }))
        kept_.push_back({index, piece.box, piece.blend});
      continue;
    }
    parts.assign({piece.box});
    for (const Rect& cover : covers) {
      if (!Overlap(cover, seen)) continue;  // most are elsewhere
      left.clear();
      for (const Rect& part : parts) Subtract(part, piece.clip, cover, left);
      if (left.size() <= kMostParts) parts.swap(left);
      if (parts.empty()) break;
    }
    Keep(index, parts);
    const Rect cover = piece.blend ? piece.solid.Intersection(piece.clip) : seen;
    if (!cover.Empty() && AreaOf(cover) >= kSmallestCover) {
      // The largest first, as they leave the fewest parts.
      covers.insert(std::ranges::upper_bound(covers, AreaOf(cover), std::greater<>(), AreaOf), cover);
    }
    covered |= cover.Contains(window);
  }
  std::ranges::reverse(kept_);
  return covered;
}

// Brings parts forward to join the run of an earlier one with the same state, past any that they do not overlap,
// so that the GPU switches less often. Parts that overlap keep their order, so the frame looks the same.
void Batch::Order() {
  const auto same = [this](const Part& a, const Part& b) {
    const Piece &first = pieces_[a.piece], &second = pieces_[b.piece];
    return first.texture == second.texture && a.blend == b.blend && first.clip == second.clip;
  };
  const auto area = [this](const Part& part) {
    const Piece& piece = pieces_[part.piece];
    const Rect seen = part.box.Intersection(piece.clip);
    return piece.upright ? seen : Rect{seen.min - 1.f, seen.max + 1.f};
  };
  std::vector<Part> ordered;
  ordered.reserve(kept_.size());
  std::vector<bool> moved(kept_.size());
  std::vector<Rect> passed;
  for (std::size_t index = 0; index < kept_.size(); ++index) {
    if (moved[index]) continue;
    ordered.push_back(kept_[index]);
    passed.clear();
    for (std::size_t next = index + 1; next < std::min(kept_.size(), index + kLookAhead); ++next) {
      if (moved[next]) continue;
      const Rect nextArea = area(kept_[next]);
      if (same(kept_[index], kept_[next]) &&
          std::ranges::none_of(passed, [&](const Rect& other) { return Overlap(other, nextArea); })) {
        ordered.push_back(kept_[next]);
        moved[next] = true;
      } else {
        passed.push_back(nextArea);
      }
    }
  }
  kept_.swap(ordered);
}

// In reverse, as the culling goes.
void Batch::Keep(std::size_t index, const std::vector<Rect>& parts) {
  const Piece& piece = pieces_[index];
  const Vec2 solidSize = piece.solid.Size();
  if (!piece.blend || piece.solid.Empty() || solidSize.x * solidSize.y < kSmallestSolid) {
    for (const Rect& part : parts) kept_.push_back({index, part, piece.blend});
    return;
  }
  std::vector<Rect> rims;
  for (const Rect& part : parts) {
    const Rect solid = part.Intersection(piece.solid);
    if (solid.Intersection(piece.clip).Empty()) {
      kept_.push_back({index, part, true});
      continue;
    }
    rims.clear();
    Subtract(part, piece.clip, solid, rims);
    kept_.push_back({index, solid, false});
    for (const Rect& rim : rims) kept_.push_back({index, rim, true});
  }
}

// Opaque pixels come out the same blended or not. A short run of them between blended parts of the same texture
// joins them, as switching to no blending and back would cost more than it saves.
void Batch::Join() {
  const auto sameBut = [this](const Part& a, const Part& b) {
    return pieces_[a.piece].texture == pieces_[b.piece].texture && pieces_[a.piece].clip == pieces_[b.piece].clip;
  };
  const Vec2 window = Screen::WindowSize();
  for (std::size_t first = 0; first < kept_.size();) {
    std::size_t end = first + 1;
    float area = AreaOf(kept_[first].box.Intersection(pieces_[kept_[first].piece].clip));
    while (end < kept_.size() && sameBut(kept_[end], kept_[first]) && kept_[end].blend == kept_[first].blend) {
      area += AreaOf(kept_[end].box.Intersection(pieces_[kept_[end].piece].clip));
      ++end;
    }
    const bool besideBlended = (first > 0 && kept_[first - 1].blend && sameBut(kept_[first - 1], kept_[first])) ||
                               (end < kept_.size() && kept_[end].blend && sameBut(kept_[end], kept_[first]));
    if (!kept_[first].blend && besideBlended && area < kSmallestUnblended * window.x * window.y) {
      for (std::size_t part = first; part < end; ++part) kept_[part].blend = true;
    }
    first = end;
  }
}

void Batch::ChooseSampling() {
  std::vector<std::pair<SDL_Texture*, bool>> textures;  // and whether all of it is aligned
  for (const Part& part : kept_) {
    const Piece& piece = pieces_[part.piece];
    if (!piece.texture) continue;
    const auto known = std::ranges::find(textures, piece.texture, &std::pair<SDL_Texture*, bool>::first);
    if (known == textures.end()) {
      textures.emplace_back(piece.texture, piece.aligned);
    } else {
      known->second = known->second && piece.aligned;
    }
  }
  for (const auto& [texture, aligned] : textures) {
    const SDL_ScaleMode wanted = aligned ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode mode{};
    if (SDL_GetTextureScaleMode(texture, &mode) == 0 && mode != wanted) SDL_SetTextureScaleMode(texture, wanted);
  }
}

void Batch::Emit(const Piece& piece, const Rect& part) {
  if (!piece.upright) {
    const auto first = triangles_.begin() + static_cast<std::ptrdiff_t>(piece.first);
    vertices_.insert(vertices_.end(), first, first + static_cast<std::ptrdiff_t>(piece.count));
    return;
  }
  // The part's corners in the order of the quad's own, and the texture coordinates found there.
  const glm::bvec2 flipped = glm::greaterThan(piece.corner0, piece.corner1);
  const Vec2 at0{flipped.x ? part.max.x : part.min.x, flipped.y ? part.max.y : part.min.y};
  const Vec2 at1{flipped.x ? part.min.x : part.max.x, flipped.y ? part.min.y : part.max.y};
  const Vec2 span = piece.corner1 - piece.corner0;
  const Vec2 uv0 = glm::mix(piece.uv0, piece.uv1, (at0 - piece.corner0) / span);
  const Vec2 uv1 = glm::mix(piece.uv0, piece.uv1, (at1 - piece.corner0) / span);
  for (const glm::bvec2 corner : {glm::bvec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    const Vec2 at{corner.x ? at1.x : at0.x, corner.y ? at1.y : at0.y};
    const Vec2 uv{corner.x ? uv1.x : uv0.x, corner.y ? uv1.y : uv0.y};
    vertices_.push_back(
        {{at.x, at.y}, Between(piece.color0, piece.color1, (at.y - piece.corner0.y) / span.y), {uv.x, uv.y}});
  }
}

void Batch::Flush() {
  if (vertices_.empty()) return;
  const SDL_BlendMode mode = drawnBlend_ ? kOver : SDL_BLENDMODE_NONE;
  SDL_Texture* texture = drawnTexture_;
  texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(&renderer_, mode);
  SDL_RenderGeometry(&renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

}  // namespace Engine
