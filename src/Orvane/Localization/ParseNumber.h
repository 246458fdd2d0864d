// Reads a table's cell as a number, alike in every locale.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Orvane {

// Nothing unless the whole text is one number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace Orvane
