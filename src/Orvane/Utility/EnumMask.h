// A set of an enumeration's values, one bit each. Indices and counts wrap around at 32.
#pragma once

#include <cstdint>

class EnumMask {
 public:
  constexpr EnumMask(std::int32_t value = 0) : mask(value) {}
  bool operator==(const EnumMask&) const = default;

  constexpr std::int32_t Get() const { return mask; }
  constexpr bool Get(int enumIdx) const { return mask & Bit(enumIdx); }
  constexpr void Set(int enumIdx, bool isTrue) { mask = isTrue ? mask | Bit(enumIdx) : mask & ~Bit(enumIdx); }

  // Exactly the first `enumMaxValue` values, and no others.
  constexpr bool IsAllSet(int enumMaxValue) const { return mask == BitsBelow(enumMaxValue); }
  constexpr void SetAll(int enumMaxValue) { mask = BitsBelow(enumMaxValue); }
  constexpr bool IsAllUnset() const { return mask == 0; }
  constexpr void UnsetAll() { mask = 0; }

  constexpr void Add(EnumMask other) { mask |= other.mask; }
  constexpr void Substract(EnumMask other) { mask &= ~other.mask; }
  constexpr std::int32_t Invert() { return mask = ~mask; }

 private:
  static constexpr std::int32_t Bit(int index) { return 1 << (index & 31); }
  static constexpr std::int32_t BitsBelow(int count) { return ~(~0 << (count & 31)); }

  std::int32_t mask;
};
