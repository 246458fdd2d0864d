// Text in its object's rectangle, wrapped and shrunk to fit.
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Graphics/RichText.h"
#include "Engine/Graphics/TextLayout.h"
#include "Engine/Graphics/Visual.h"

struct TextStyle {
  float size = 60;  // the most it may be
  Color color = kWhite;
  TextAlign align = TextAlign::Center;

  // The outline's width, and how far it is drawn out downwards as a lip, both as fractions of the size.
  float outline = 0;
  float lip = 0;
  Color outlineColor = Color::Hex(0x000000);

  TextFit fit = TextFit::Shrink;
  bool rich = false;  // obey the tags of RichText
};

class Label : public Visual {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {}) : style(style), text_(std::move(text)) {}

  TextStyle style;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  // Worked out when first needed, so a label that is never drawn costs nothing.
  const TextLayout& Layout() const { return Prepared().layout; }

  // The number of the link at that point of the screen, or RichText::kNoLink.
  int LinkAt(Vec2 screenPoint) const;
  const std::string& LinkId(int link) const { return Prepared().content.linkIds.at(link); }

  // One link may be drawn in another colour.
  int highlightedLink = RichText::kNoLink;
  Color highlightColor = kWhite;

  void Draw(Painter& painter) const override;

 private:
  // All but the text that a layout depends on.
  struct Terms {
    Rect box;
    float size;
    TextAlign align;
    TextFit fit;
    bool rich;

    bool operator==(const Terms&) const = default;
  };
  struct Cached {
    Terms terms;
    RichText content;
    TextLayout layout;
  };

  const Cached& Prepared() const;
  Color ColorOf(const RichText::Mark& mark) const;
  int LinkAtLocal(Vec2 point) const;

  std::string text_;
  mutable std::optional<Cached> cached_;
};

inline Label& AddLabel(GameObject& parent, std::string text, const Place& place, const TextStyle& style) {
  return parent.AddChild("Label", place).Add<Label>(std::move(text), style);
}
