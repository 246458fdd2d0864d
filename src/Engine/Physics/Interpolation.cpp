#include "Engine/Physics/Interpolation.h"

namespace {

// A script that writes back what it read changes it by rounding, and means no move by that.
constexpr float kRoundingDistance = 1e-4f;  // in the world
constexpr float kRoundingAngle = 1e-3f;

}  // namespace

void Interpolation::Show(float fraction) {
  AdoptWrites();
  written_ = current_ + (previous_ - current_) * (1 - fraction);
  object_.SetAt({written_.x, written_.y});
  object_.SetLocalRotation(written_.z);
}

// Each value on its own: a script that turns a ball every frame must not hold back its flight.
void Interpolation::AdoptWrites() {
  const Values found = Read();
  if (found == written_) return;

  const Values change = glm::abs(found - written_) * Values(object_.ParentToWorld().Scale(), 1);
  const Values rounding{kRoundingDistance, kRoundingDistance, kRoundingAngle};
  for (int i = 0; i < Values::length(); ++i) {
    const bool resting = previous_[i] == current_[i];
    if (resting || change[i] > rounding[i]) previous_[i] = current_[i] = found[i];
  }
}
