// The colours of Rook & Fenn.
#pragma once

#include "Engine/Core/Color.h"
#include "_Game/Scripts/GameManager/MatchTypes.h"

struct CharacterColors {
  Color main, dark, pale;
};

namespace Palette {

inline constexpr Color kInk = Color::Hex(0x2B1B3D);
inline constexpr Color kGold = Color::Hex(0xFFD93C);
inline constexpr Color kGrass = Color::Hex(0x62C462);
inline constexpr Color kSky = Color::Hex(0x57C7F2);
inline constexpr Color kViolet = Color::Hex(0xB58CF0);
inline constexpr Color kRed = Color::Hex(0xF0445C);
inline constexpr Color kCream = Color::Hex(0xFFF6DD);
inline constexpr Color kSand = Color::Hex(0xE3B873);  // the side of a cream plate

inline constexpr CharacterColors kRook{Color::Hex(0x1E9BEA), Color::Hex(0x1963B0), Color::Hex(0xDBFCFF)};
inline constexpr CharacterColors kFenn{Color::Hex(0xFF8A24), Color::Hex(0xDF4C04), kCream};

constexpr const CharacterColors& Of(Character character) { return character == Character::Rook ? kRook : kFenn; }

// The same hue, deeper: for the side of a button.
constexpr Color Shade(const Color& color) { return color * Mix(color, kWhite, 0.35f) * Color{0.9f, 0.86f, 0.9f}; }

}  // namespace Palette
