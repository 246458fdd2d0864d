#include "Engine/Graphics/Label.h"

#include "Engine/Graphics/Painter.h"

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  cached_.reset();
}

const TextLayout& Label::Layout() const {
  const Rect box = Object().LocalRect();
  if (!cached_ || cached_->box != box || cached_->size != style.size || cached_->align != style.align) {
    cached_ = Cached{box, style.size, style.align, LayOutText(DecodeUtf8(text_), style.size, box, style.align)};
  }
  return cached_->layout;
}

void Label::Draw(Painter& painter) const {
  const TextLayout& layout = Layout();
  const auto drawAll = [&](float drop, float spread, const Color& color) {
    for (const auto& letter : layout.letters) {
      painter.DrawGlyph(letter.character, letter.pen - Vec2(0, drop * layout.size), layout.size, spread, color);
    }
  };
  if (style.lip > 0) drawAll(style.lip, style.outline, style.outlineColor);
  if (style.outline > 0) drawAll(0, style.outline, style.outlineColor);
  drawAll(0, 0, style.color);
}
