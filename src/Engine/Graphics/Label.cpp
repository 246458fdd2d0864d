/*
 * Parses and lays out text on first need, then draws it and finds links from that one cached
 * result, so a point is tested against the same letters that are drawn.
 */
#include "Engine/Graphics/Label.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/Typeface.h"

namespace {
// Even the font's boldest cut is light beside the art's outlines, so every letter is thickened by this much of its
// size.
constexpr float kExtraWeight = 0.014f;
}  // namespace

void Label::SetText(std::string text) {
  // Setting the same text again keeps the layout, so callers may do it every frame.
  if (text == text_) return;
  text_ = std::move(text);
  cached_.reset();
}

const Label::Cached& Label::Prepared() const {
  const Terms terms{Object().LocalRect(), style.size, style.align, style.fit, style.rich};
  // The box and the style can change without notice, so they are compared on each use. Colours and
  // outline are not among the terms, and changing them costs no new layout.
  if (!cached_ || cached_->terms != terms) {
    cached_ = Cached{terms, style.rich ? RichText::Parse(text_) : RichText{DecodeUtf8(text_)}};
    cached_->layout = LayOutText(cached_->content.text, style.size, terms.box, style.align, style.fit);
  }
  return *cached_;
}

int Label::LinkAt(Vec2 screenPoint) const {
  for (const DrawItem& item : BuildDrawList()) {
    if (item.visual == this && item.Contains(screenPoint))
      return LinkAtLocal(item.toScreen.Inverse().Point(screenPoint));
  }
  return RichText::kNoLink;
}

// A letter counts with the whole height of its line.
int Label::LinkAtLocal(Vec2 point) const {
  constexpr float kBelowBaseline = (Typeface::kLineHeight - Typeface::kCapHeight) / 2;
  const Cached& text = Prepared();
  for (const auto& letter : text.layout.letters) {
    const Rect cell{{0, -kBelowBaseline}, {Typeface::Advance(letter.character), Typeface::kCapHeight + kBelowBaseline}};
    // Brings the point into units of the letter's size, measured from its pen, to match the cell.
    if (cell.Contains((point - letter.pen) / text.layout.size)) return text.content.MarkAt(letter.index).link;
  }
  return RichText::kNoLink;
}

Color Label::ColorOf(const RichText::Mark& mark) const {
  if (mark.link != RichText::kNoLink && mark.link == highlightedLink) return highlightColor;
  return mark.color.value_or(style.color);
}

void Label::Draw(Painter& painter) const {
  const Cached& text = Prepared();
  const float size = text.layout.size;
  const auto drawOutline = [&](float drop) {
    for (const auto& letter : text.layout.letters) {
      painter.DrawGlyph(letter.character, letter.pen - Vec2(0, drop * size), size, style.outline, style.outlineColor);
    }
  };
  // Separate passes keep the order for the whole text: lip, outline, then letters. In a single
  // pass one letter's outline could cover its neighbour.
  if (style.lip > 0) drawOutline(style.lip);
  if (style.outline > 0) drawOutline(0);
  for (const auto& letter : text.layout.letters) {
    painter.DrawGlyph(letter.character, letter.pen, size, kExtraWeight, ColorOf(text.content.MarkAt(letter.index)));
  }
}
