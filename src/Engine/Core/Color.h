// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // 0xFF8000 gives 1, about 0.5 and 0. Bits above the lowest 24 are ignored, and alpha stays 1.
  static constexpr Color Hex(std::uint32_t rgb) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f};
  }

  // Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
// White rather than black, so that mixing white towards it fades without darkening.
inline constexpr Color kClear{1, 1, 1, 0};

// Outside 0 to 1, t is not clamped and carries the channels past either end.
constexpr Color Mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}
