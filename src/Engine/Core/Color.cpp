/*
 * Parses a hex colour, giving nothing for a wrong length, a missing # or a character that is no
 * hex digit.
 */
#include "Engine/Core/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if ((text.size() != 7 && !hasAlpha) || text.front() != '#') return std::nullopt;

  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#FF000080" shifts down to FF0000, and its last byte, 128, gives an alpha of about 0.5.
  return hasAlpha ? Hex(value >> 8).WithAlpha((value & 0xFF) / 255.f) : Hex(value);
}
