/*
 * Turns markup into characters with one mark each, in a single pass from left to right. `Parse`
 * cuts at each '<': the text before it goes to `AddText`, which stamps it with the colour and link
 * in force, and only then does `Obey` let the tag change them.
 */
#include "Engine/Graphics/RichText.h"

#include "Engine/Graphics/TextLayout.h"

namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000}, {"blue", 0x0000FF},  {"green", 0x00FF00},  {"pink", 0xFFC0CB},
    {"red", 0xFF0000},   {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};

std::optional<Color> ColorOf(std::string_view value) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == value) return Color::Hex(rgb);
  }
  return Color::Parse(value);
}

// What follows the equals sign, without any quotes around it.
std::string_view ValueOf(std::string_view tag) {
  const std::string_view value = tag.substr(tag.find('=') + 1);
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

struct Parser {
  RichText result;
  std::vector<Color> colors;
  int link = RichText::kNoLink;

  void AddText(std::string_view text) {
    result.text += DecodeUtf8(text);
    // Only the new characters are filled in, so earlier marks stay as they were and both lists
    // keep the same length.
    result.marks.resize(result.text.size(), {colors.empty() ? std::nullopt : std::optional(colors.back()), link});
  }

  // False if that is not a tag.
  bool Obey(std::string_view tag) {
    // A colour that cannot be read falls through to the last branch, so its tag stays as text.
    if (const auto color = tag.starts_with("color=") ? ColorOf(ValueOf(tag)) : std::nullopt) {
      colors.push_back(*color);
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (tag.starts_with("link=")) {
      link = static_cast<int>(result.linkIds.size());
      result.linkIds.emplace_back(ValueOf(tag));
    } else if (tag == "/link") {
      link = RichText::kNoLink;
    } else {
      return false;
    }
    return true;
  }
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  Parser parser;
  for (auto open = markup.find('<'); open != markup.npos; open = markup.find('<')) {
    parser.AddText(markup.substr(0, open));
    markup.remove_prefix(open + 1);

    // Stopping at another '<' too keeps "a < b <color=red>" working: the first '<' becomes text
    // and the real tag is found on the next round.
    const auto close = markup.find_first_of("<>");
    if (close != markup.npos && markup[close] == '>' && parser.Obey(markup.substr(0, close))) {
      markup.remove_prefix(close + 1);
    } else {
      parser.AddText("<");
    }
  }
  parser.AddText(markup);
  return std::move(parser.result);
}
