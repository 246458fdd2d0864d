// Seeded randomness: the same seed gives the same numbers with any compiler.
#pragma once

#include <cstdint>
#include <iterator>

// A stream of random numbers of its own.
class Dice {
 public:
  explicit Dice(std::uint64_t seed = 0) : state_(seed) {}

  // From `min` up to but not including `end`; `min` when that range is empty.
  int Int(int min, int end);
  float Float(float min, float max);
  bool Chance(float probability) { return Float(0, 1) < probability; }

  // One element of a container that is not empty.
  auto& Pick(auto& items) { return *std::next(std::begin(items), Int(0, static_cast<int>(std::size(items)))); }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

// The run's stream, for whatever decides a match.
namespace Random {

void Seed(std::uint64_t seed);
Dice& Rules();

inline int Int(int min, int end) { return Rules().Int(min, end); }
inline float Float(float min, float max) { return Rules().Float(min, max); }
auto& Pick(auto& items) { return Rules().Pick(items); }

// A second stream for decoration, so that a change to an effect does not change a match.
Dice& Looks();

}  // namespace Random
