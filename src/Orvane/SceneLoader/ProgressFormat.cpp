/*
 * Builds the text in one pass over the format, copying plain characters and replacing each
 * placeholder. FormatProgress finds the braces, Argument handles an empty, "F" or "N" layout, and
 * Pattern takes the rest. An empty result is passed up from either of them, so one unreadable
 * placeholder rejects the whole format.
 */
#include "Orvane/SceneLoader/ProgressFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Orvane {
namespace {

constexpr int kDefaultFixedDecimals = 2;
// The limit also keeps std::stoi within range in Argument.
constexpr std::size_t kMostDecimalDigits = 2;  // "F99" at most

bool IsDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A pattern such as "0", "00.0" or "0.##": at least as many whole digits as zeros before the point, and as many
// decimals as places after it, less the trailing zeros that a "#" allows to drop.
std::optional<std::string> Pattern(std::string_view layout, float value) {
  if (layout.find_first_not_of("0#.") != layout.npos || std::ranges::count(layout, '.') > 1) return std::nullopt;
  // Without a point this is the layout's length, which makes both places and fewest 0.
  const auto point = std::min(layout.find('.'), layout.size());
  const auto places = layout.size() - std::min(point + 1, layout.size());
  const auto fewest = static_cast<std::size_t>(std::ranges::count(layout.substr(point), '0'));
  const auto wholeZeros = static_cast<std::size_t>(std::ranges::count(layout.substr(0, point), '0'));

  std::string text = fmt::format("{:.{}f}", value, places);
  // With "0.0##" there are 3 places and 1 must stay, so 2.5 is printed as 2.500 and cut back to
  // 2.5. Counting the places stops the loop at the point, so 50 never loses its own zero.
  for (auto shown = places; shown > fewest && text.back() == '0'; --shown) text.pop_back();
  // A bare point is left when all decimals were dropped: "0.##" turns 50.00 into "50." and then
  // 50.
  if (text.back() == '.') text.pop_back();
  const std::size_t sign = text.starts_with('-') ? 1 : 0;
  const auto whole = std::min(text.find('.'), text.size()) - sign;
  // The zeros go in after a minus sign, so "000" makes -5 into -005.
  if (whole < wholeZeros) text.insert(sign, wholeZeros - whole, '0');
  return text;
}

std::optional<std::string> Argument(std::string_view layout, float value) {
  if (layout.empty()) return fmt::format("{:g}", value);
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(layout.front())));
  const auto count = layout.substr(1);
  if ((kind == 'F' || kind == 'N') && (count.empty() || (IsDigits(count) && count.size() <= kMostDecimalDigits))) {
    return fmt::format("{:.{}f}", value, count.empty() ? kDefaultFixedDecimals : std::stoi(std::string(count)));
  }
  // A layout such as "F100" also ends up here, and is refused for its letter.
  return Pattern(layout, value);
}

}  // namespace

std::optional<std::string> FormatProgress(std::string_view format, float value) {
  std::string text;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Doubled braces are tested before single ones, so "{{0}}" comes out as "{0}" and is not
    // filled.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      text += c, ++i;
    } else if (c == '}') {
      return std::nullopt;
    } else if (c == '{') {
      const auto close = format.find('}', i);
      if (close == format.npos) return std::nullopt;
      const auto inside = format.substr(i + 1, close - i - 1);
      // "{0}" and "{0:F1}" pass, while "{1}", "{01}" and "{0,5}" do not.
      if (!inside.starts_with('0') || (inside.size() > 1 && inside[1] != ':')) return std::nullopt;
      // Skips "0:", and the minimum keeps substr in range for a plain "{0}", where only one
      // character is inside.
      const auto argument = Argument(inside.substr(std::min<std::size_t>(2, inside.size())), value);
      if (!argument) return std::nullopt;
      text += *argument, i = close;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace Orvane
