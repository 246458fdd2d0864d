// Text with tags for colours and links: <color=#FF8800>warm</color>, <color=yellow>, <link="https://...">here</link>.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"

struct RichText {
  static constexpr int kNoLink = -1;

  struct Mark {
    std::optional<Color> color;
    int link = kNoLink;
  };

  // Colours nest and links do not. An open tag lasts to the end, and whatever is not a known tag stays as text.
  static RichText Parse(std::string_view markup);

  Mark MarkAt(std::size_t index) const { return index < marks.size() ? marks[index] : Mark{}; }

  std::u32string text;      // without the tags
  std::vector<Mark> marks;  // one for each character, or none for plain text
  std::vector<std::string> linkIds;
};
