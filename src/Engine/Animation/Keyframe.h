// Values over time, and the easing between them.
#pragma once

#include <vector>

#include "Engine/Core/Math.h"

enum class Ease {
  InOut,
  Linear,
  In,    // starts slowly
  Out,   // ends slowly
  Back,  // overshoots a little and settles
  Step,  // holds the earlier value until this key
};

// Bends progress from 0 to 1.
float Eased(Ease ease, float t);

template <class T>
struct Keyframe {
  float time;
  T value;
  Ease ease = Ease::InOut;  // on the way to this key
};

// In order of time, and never empty.
template <class T>
using Keys = std::vector<Keyframe<T>>;

template <class T>
T Sample(const Keys<T>& keys, float time) {
  if (time <= keys.front().time) return keys.front().value;
  for (auto to = keys.begin() + 1; to != keys.end(); ++to) {
    const auto from = to - 1;
    if (time >= to->time) continue;
    return glm::mix(from->value, to->value, Eased(to->ease, (time - from->time) / (to->time - from->time)));
  }
  return keys.back().value;
}

// From `a` to `b` and back, `times` over in `seconds`.
template <class T>
Keys<T> Swing(T a, T b, float seconds, int times = 1) {
  Keys<T> keys;
  for (int i = 0; i <= 2 * times; ++i) keys.push_back({seconds * i / (2 * times), i % 2 ? b : a});
  return keys;
}
