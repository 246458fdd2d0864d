/*
 * Draws numbers from 64-bit streams, one for rules and one for looks.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/PerRun.h"

// SplitMix64.
std::uint64_t Dice::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

int Dice::Int(int min, int end) {
  if (end <= min) return min;
  // The span is taken in 64 bits, as from -2000000000 to 2000000000 it exceeds an int.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % (std::int64_t{end} - min)));
}

float Dice::Float(float min, float max) {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, so the largest unit is 16777215 / 16777216, still below 1.
  const float unit = static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
  return min + (max - min) * unit;
}

namespace Random {
namespace {
struct Streams {
  Dice rules, looks;
};
}  // namespace

void Seed(std::uint64_t seed) { PerRun<Streams>() = {Dice(seed), Dice(~seed)}; }
Dice& Rules() { return PerRun<Streams>().rules; }
Dice& Looks() { return PerRun<Streams>().looks; }

}  // namespace Random
