// Text in its object's rectangle, wrapped and shrunk to fit.
#pragma once

#include "Engine/Core/Color.h"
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
};

class Label : public Visual {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {}) : style(style), text_(std::move(text)) {}

  TextStyle style;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  // Worked out when first needed, so a label that is never drawn costs nothing.
  const TextLayout& Layout() const;

  void Draw(Painter& painter) const override;

 private:
  struct Cached {
    Rect box;
    float size;
    TextAlign align;
    TextLayout layout;
  };

  std::string text_;
  mutable std::optional<Cached> cached_;
};

inline Label& AddLabel(GameObject& parent, std::string text, const Place& place, const TextStyle& style) {
  return parent.AddChild("Label", place).Add<Label>(std::move(text), style);
}
