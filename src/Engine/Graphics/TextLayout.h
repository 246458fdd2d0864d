// Breaks a text into lines, and shrinks it until they fit a box.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"

enum class TextAlign { Center, Left, Right, TopLeft };

enum class TextFit {
  Shrink,  // until it fits the box, with every word whole
  Wrap,    // keeps its size, breaks a word that is wider than the box, and takes what height it needs
};

struct TextLayout {
  struct Letter {
    char32_t character;
    std::size_t index;  // in the text
    Vec2 pen;           // on the baseline
  };

  float size = 0;  // what the text was shrunk to
  float height = 0;
  std::vector<Letter> letters;
};

// A byte that is not valid UTF-8 becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);

// Lines break at line feeds and between words. A side of the box that is 0 sets no limit.
TextLayout LayOutText(const std::u32string& text, float size, const Rect& box, TextAlign align,
                      TextFit fit = TextFit::Shrink);
